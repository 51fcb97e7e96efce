#pragma once
// What a grid window shows assistive tools, kept apart from the window: its name, the cells'
// names and places, the focus cell and the last announcement, copied from the grid on the window's
// thread and read by the tools' calls on any thread (UI Automation calls in from a thread of its
// own under Wine). A tool's press or move of the focus is posted to the window, which does it from
// its message loop, so the game runs there alone and never inside a tool's call.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

class TAccessibleState {
 public:
  explicit TAccessibleState(HWND hwnd) : hwnd_(hwnd) {}

  // The state of `hwnd`, made on first use (on the window's thread, from its grid); null when
  // the window is no grid.
  static std::shared_ptr<TAccessibleState> Of(HWND hwnd);
  // The window is going: its state answers no more. True when UI Automation was given a
  // provider for it, which it is then to be told is gone.
  static bool Forget(HWND hwnd);
  void MarkServedToUia() { servedToUia_ = true; }

  // Copies, on the window's thread.
  void Refresh(const TAccessibleGrid& grid);
  void SetCellName(int index, const std::string& name);
  void SetFocusCell(int index);
  void SetAnnouncement(const std::string& text);

  // Reads, on any thread. An index is a cell's, 0 to Count() - 1.
  HWND Window() const { return hwnd_; }
  bool Alive() const;
  std::wstring Name() const;
  TGridShape Shape() const;
  int Columns() const { return Shape().columns; }
  int Rows() const { return Shape().rows; }
  int Count() const;
  bool IsCell(int index) const { return index >= 0 && index < Count(); }
  int FocusCell() const;
  std::wstring CellName(int index) const;
  // The cell's rectangle on the screen.
  RECT CellScreenRect(int index) const;
  // The cell at a point of the screen, or -1.
  int CellAt(POINT screen) const;
  std::wstring Announcement() const;
  // The keyboard is on the grid's window.
  bool HasKeyboard() const;

  // Asks the window to press the cell, or to move its focus cell there.
  void Press(int index) const;
  void TakeFocus(int index) const;

  // The messages Press and TakeFocus post; AccessibilityMessage carries them out.
  static UINT PressMessage();
  static UINT FocusMessage();

 private:
  static std::shared_ptr<TAccessibleState> Existing(HWND hwnd);

  struct TCell {
    std::wstring name;
    TRect rect;  // in the program's client coordinates, which DPI scaling multiplies
  };

  const HWND hwnd_;
  std::atomic<bool> servedToUia_{false};
  mutable std::mutex mutex_;
  bool alive_ = true;
  std::wstring name_;
  TGridShape shape_;
  int focus_ = 0;
  std::vector<TCell> cells_;
  std::wstring announcement_;
};
