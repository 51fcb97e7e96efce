/*
 * Turns clicks and keys on a row of bar items into popups, and a popup's chosen item into a
 * command for the frame. Bar clicks arrive in Command and keys in FrameKey; both lead to Open,
 * which replaces the popup held in popup_. The popup takes its own keys and clicks and hands the
 * result back through the bar's Open, Close or Choose. Those calls destroy the popup they came
 * from, so its methods must return without touching a member afterwards.
 */
#include "platform/windowing/menu_bar.h"

#include <algorithm>
#include <optional>

#include "platform/windowing/dialog_texts.h"
#include "platform/windowing/element.h"
#include "platform/windowing/menu_state.h"
#include "platform/windowing/modality.h"

namespace {

// The bar's items send these commands to the bar: the first item's, then the next.
constexpr unsigned kFirstBarItem = 0xF000;
// The room on either side of an item's text, and the height of a popup's separator.
constexpr int kItemPadding = 8;
constexpr int kSeparatorHeight = 8;
// The font the window layer's menus are drawn in.
const TFontSpec kMenuFont{"MS Sans Serif", 8};

// Both the bar's layout and a popup's left edge are computed from this width, which keeps a popup
// under its item.
int TextWidthOf(const std::string& text) {
  return Driver().TextWidth(kMenuFont, ShownText(text, true));
}

}  // namespace

// An open popup: its element and an item control per item of its menu.
class TFrameWindow::TMenuBar::TPopup final : public TElementEvents {
 public:
  // Sizes are added up before anything is created, because the element is given its final
  // rectangle at creation. The controls follow from top to bottom, and the popup is shown once
  // they all have their states.
  TPopup(TMenuBar& bar, int index) : bar_(bar), index_(index) {
    const TMenuItem& menu = bar.items_[static_cast<std::size_t>(index)];
    const int itemHeight = bar.height_;
    int width = 0;
    for (const TMenuItem& item : menu.items) width = std::max(width, TextWidthOf(item.text));
    // Twice the room a bar item gets: a widest text of 60 pixels makes the popup 60 + 32 = 92
    // wide.
    width += 4 * kItemPadding;
    int height = 0;
    for (const TMenuItem& item : menu.items)
      height += item.IsSeparator() ? kSeparatorHeight : itemHeight;
    // Below its item of the bar.
    const TPoint bar0 = Driver().ClientOrigin(bar.bar_);
    int left = 0;
    // Repeats the sum the bar's constructor makes: with texts 30 and 40 wide before it, the third
    // popup starts at 46 + 56 = 102. A change to the item width there has to be made here too.
    for (int i = 0; i < index; ++i)
      left += TextWidthOf(bar.items_[static_cast<std::size_t>(i)].text) + 2 * kItemPadding;
    TElementAttr attr;
    attr.kind = TElementAttr::Kind::Popup;
    attr.parent = bar.frame_.GetHandle();
    attr.rect = TRect(bar0.x + left, bar0.y + bar.height_, bar0.x + left + width,
                      bar0.y + bar.height_ + height);
    attr.placed = true;
    attr.title = ShownText(menu.text, true);
    element_ = Driver().CreateElement(attr, *this);
    int top = 0;
    for (const TMenuItem& item : menu.items) {
      TControlAttr control;
      control.kind = item.IsSeparator() ? TControlKind::MenuSeparator : TControlKind::MenuItem;
      control.id = item.id;
      control.text = item.text;
      control.focusable = !item.IsSeparator() && !item.IsPopup();
      const int h = item.IsSeparator() ? kSeparatorHeight : itemHeight;
      control.rect = TRect(0, top, width, top + h);
      top += h;
      // The item pointer refers into the bar's own items_, which is filled before a popup can
      // exist and stays unchanged while one is open.
      TItem made{&item, Driver().CreateControl(element_, control),
                 TMenuItemState{!item.IsGrayed(), item.IsChecked(), false}};
      // An answer from the chain replaces the whole state, including the grayed and checked flags
      // the menu itself gave; without an answer those flags stand.
      if (control.focusable)
        if (const std::optional<TMenuItemState> state = MenuItemState(bar.frame_, item.id))
          made.state = *state;
      Driver().SetControlState(made.handle, made.state);
      items_.push_back(made);
    }
    Driver().Show(element_, TShowState::Normal);
    // Needs items_ complete with its final states, since it looks there for the first item that
    // can be chosen.
    MoveFocus(-1, true);
  }

  ~TPopup() {
    // Null after Forget or Destroyed, so an element that has already gone is not destroyed again.
    if (element_) Driver().DestroyElement(element_);
  }

  int Index() const { return index_; }
  // The element went with its owner.
  void Forget() { element_ = nullptr; }

  void Paint(TDCHandle, const TRect&) override {}
  void MouseDown(const TPoint&) override {}
  bool Key(const TKeyChord& key) override {
    if (IsBlocked(bar_.frame_)) return true;
    switch (key.key) {
      case TKey::Up:
      case TKey::Down:
        // With no item focused, Focused gives -1: Down then starts at the first item and Up at the
        // last.
        MoveFocus(Focused(), key.key == TKey::Down);
        return true;
      case TKey::Left:
      case TKey::Right: {
        const int count = static_cast<int>(bar_.items_.size());
        // Adding count - 1 steps left without going below zero: with four menus, Left from 0 gives
        // 3 and from 3 gives 6 % 4 = 2.
        const int next = (index_ + (key.key == TKey::Right ? 1 : count - 1)) % count;
        bar_.Open(next);  // this popup is gone now
        return true;
      }
      case TKey::Return:
      case TKey::Space:
        if (const int focus = Focused(); focus >= 0) Choose(focus);
        return true;
      case TKey::Escape:
        bar_.Close();
        return true;
      case TKey::Character:
        if (key.alt) return bar_.FrameKey(key);
        // The first item with the letter takes the key; if it cannot be chosen, Choose does
        // nothing and the popup stays open.
        for (std::size_t i = 0; i < items_.size(); ++i)
          if (MnemonicOf(items_[i].item->text) == key.character) {
            Choose(static_cast<int>(i));
            return true;
          }
        return true;
      default:
        return true;
    }
  }
  void Focus(bool) override {}
  bool CloseRequested() override {
    bar_.Close();
    return false;
  }
  void Command(unsigned id) override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].item->id == id && Choosable(static_cast<int>(i))) {
        Choose(static_cast<int>(i));
        // The loop cannot go on after Choose, which has destroyed this popup together with items_.
        return;
      }
  }
  void MenuOpening(const std::vector<unsigned>&) override {}
  void Created(THandle) override {}
  void Destroyed() override { element_ = nullptr; }
  TAccessibleGrid* Grid() override { return nullptr; }
  std::string Description() override { return {}; }

 private:
  struct TItem {
    const TMenuItem* item;
    THandle handle;
    TMenuItemState state;
  };

  bool Choosable(int index) const {
    const TItem& made = items_[static_cast<std::size_t>(index)];
    return !made.item->IsSeparator() && !made.item->IsPopup() && made.state.enabled;
  }
  int Focused() const {
    const THandle focus = Driver().Focused(element_);
    // The test for a null focus keeps it from matching an item whose handle is null.
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (focus && items_[i].handle == focus) return static_cast<int>(i);
    return -1;
  }
  // To the next item from `from` (-1: before the first) that can be chosen, round the popup.
  void MoveFocus(int from, bool forward) {
    const int count = static_cast<int>(items_.size());
    // Takes at most count steps, so the search ends even when no item can be chosen, and the focus
    // then stays put. Adding count after the remainder handles negative values: with five items,
    // Up from 0 gives -1 % 5 + 5 = 4.
    for (int step = 1; step <= count; ++step) {
      const int at = from < 0 ? (forward ? step - 1 : count - step)
                              : ((from + (forward ? step : -step)) % count + count) % count;
      if (Choosable(at)) {
        Driver().SetFocus(items_[static_cast<std::size_t>(at)].handle);
        return;
      }
    }
  }
  void Choose(int index) {
    // The id is passed by value because the bar closes this popup, and frees items_, before it
    // sends the command.
    if (Choosable(index)) bar_.Choose(items_[static_cast<std::size_t>(index)].item->id);
  }

  TMenuBar& bar_;
  int index_;
  THandle element_ = nullptr;
  std::vector<TItem> items_;
};

TFrameWindow::TMenuBar::TMenuBar(TFrameWindow& frame, std::vector<TMenuItem> items, int height)
    : frame_(frame), items_(std::move(items)), height_(height) {
  TElementAttr attr;
  attr.parent = frame.GetHandle();
  attr.rect = TRect(0, 0, frame.Attr.W, height);
  bar_ = Driver().CreateElement(attr, *this);
  int left = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    TControlAttr control;
    control.kind = TControlKind::MenuBarItem;
    // The control's id carries the position, not the menu item's own id: index 2 becomes 0xF002,
    // and Command subtracts the base to get 2 back.
    control.id = static_cast<int>(kFirstBarItem + i);
    control.text = items_[i].text;
    const int width = TextWidthOf(control.text) + 2 * kItemPadding;
    control.rect = TRect(left, 0, left + width, height);
    left += width;
    barItems_.push_back(Driver().CreateControl(bar_, control));
  }
}

TFrameWindow::TMenuBar::~TMenuBar() {
  // Without the frame's element, the bar's and the popup's went with it.
  if (!frame_.GetHandle()) {
    // The popup's destructor still runs when popup_ is destroyed after this body; clearing its
    // handle keeps it from calling the driver for an element that is gone.
    if (popup_) popup_->Forget();
    return;
  }
  popup_.reset();
  Driver().DestroyElement(bar_);
}

// Also called by an open popup for Alt with a character, so one popup can be swapped for another
// from the keyboard.
bool TFrameWindow::TMenuBar::FrameKey(const TKeyChord& key) {
  if (IsBlocked(frame_)) return false;
  int index = -1;
  if (key.key == TKey::F10 && key.Plain()) index = 0;
  if (key.key == TKey::Character && key.alt && !key.control)
    index = ItemWithMnemonic(key.character);
  // The upper bound matters for F10, which picks index 0 even when the bar has no items.
  if (index < 0 || index >= static_cast<int>(items_.size())) return false;
  Open(index);
  return true;
}

void TFrameWindow::TMenuBar::Command(unsigned id) {
  if (IsBlocked(frame_) || id < kFirstBarItem) return;
  const unsigned index = id - kFirstBarItem;
  if (index >= items_.size()) return;
  // A press on the item whose popup is open closes it instead of opening it afresh.
  if (popup_ && popup_->Index() == static_cast<int>(index))
    Close();
  else
    Open(static_cast<int>(index));
}

void TFrameWindow::TMenuBar::Open(int index) {
  // Resets directly instead of calling Close, so the keyboard does not go back to the frame
  // between two popups.
  popup_.reset();
  if (!items_[static_cast<std::size_t>(index)].IsPopup()) {
    Choose(items_[static_cast<std::size_t>(index)].id);
    return;
  }
  popup_ = std::make_unique<TPopup>(*this, index);
}

void TFrameWindow::TMenuBar::Close() {
  popup_.reset();
  if (THandle keyboard = frame_.KeyboardElement()) Driver().SetFocus(keyboard);
}

void TFrameWindow::TMenuBar::Choose(unsigned id) {
  // Closing first means the command's handler finds the popup gone and the keyboard already handed
  // back.
  Close();
  frame_.Element().Command(id);
}

int TFrameWindow::TMenuBar::ItemWithMnemonic(char letter) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (MnemonicOf(items_[i].text) == letter) return static_cast<int>(i);
  return -1;
}
