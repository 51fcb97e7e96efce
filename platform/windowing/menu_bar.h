#pragma once
// A frame's menu bar made by the window layer, for drivers without a menu bar of their own: an
// element across the top of the frame's client area, above the client, with one control per
// top-level item. A press on one, or Alt with its letter (F10 for the first), opens its popup
// below it: a top-level element of one control per item, whose states the command chain's
// enablers set as it opens (menu_state.h). In a popup Up and Down move the focus between the
// items that can be chosen, Enter or Space chooses the one with the focus and an item's letter
// chooses it, Left and Right open the neighbouring popup, and Escape closes it; a chosen item's
// command goes along the frame's chain, and the keyboard goes back to the frame's client.

#include <memory>
#include <vector>

#include "platform/frame_window.h"
#include "platform/windowing/driver.h"

class TFrameWindow::TMenuBar final : public TElementEvents {
 public:
  // The bar of `items` on `frame`'s element, `height` pixels high.
  TMenuBar(TFrameWindow& frame, std::vector<TMenuItem> items, int height);
  ~TMenuBar();
  TMenuBar(const TMenuBar&) = delete;
  TMenuBar& operator=(const TMenuBar&) = delete;

  int Height() const { return height_; }
  // A key on the frame that nobody took: true when it opened a popup.
  bool FrameKey(const TKeyChord& key);

  // The bar's events: a press of one of its items.
  void Paint(TDCHandle, const TRect&) override {}
  void MouseDown(const TPoint&) override {}
  bool Key(const TKeyChord& key) override { return FrameKey(key); }
  void Focus(bool) override {}
  bool CloseRequested() override { return false; }
  void Command(unsigned id) override;
  void MenuOpening(const std::vector<unsigned>&) override {}
  void Created(THandle) override {}
  void Destroyed() override {}
  TAccessibleGrid* Grid() override { return nullptr; }
  std::string Description() override { return {}; }

 private:
  class TPopup;

  void Open(int index);
  void Close();
  // Closes the open popup and sends `id` along the frame's chain.
  void Choose(unsigned id);
  int ItemWithMnemonic(char letter) const;

  TFrameWindow& frame_;
  std::vector<TMenuItem> items_;
  int height_;
  THandle bar_ = nullptr;
  std::vector<THandle> barItems_;
  std::unique_ptr<TPopup> popup_;
};
