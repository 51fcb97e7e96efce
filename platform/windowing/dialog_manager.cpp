/*
 * Makes a laid-out dialog's controls through the driver and turns keys into focus moves and
 * command ids. The controls keep the layout's order, and the methods hand each other indices into
 * it: Key asks for the focused index, Next searches round a range from there, and MoveFocus or
 * Press acts on what is found. The focus is not stored but asked of the driver each time, so a
 * change made elsewhere is seen.
 */
#include "platform/windowing/dialog_manager.h"

#include "platform/windef.h"
#include "platform/windowing/dialog_texts.h"

namespace {

bool IsTextKind(TControlKind kind) {
  return kind == TControlKind::Text;
}

}  // namespace

TDialogManager::TDialogManager(THandle dialog, TDialogLayout layout) : dialog_(dialog) {
  std::vector<TRect> places;
  for (TLaidControl& laid : layout.controls) {
    TControl control{std::move(laid), nullptr};
    // The image pointer leads into this local control, which is moved into controls_ below. It is
    // therefore set for the driver's call alone and cleared right after, as it would dangle
    // otherwise.
    control.laid.attr.image = control.laid.picture ? &*control.laid.picture : nullptr;
    control.handle = Driver().CreateControl(dialog, control.laid.attr);
    control.laid.attr.image = nullptr;
    if (IsTextKind(control.laid.attr.kind)) {
      // texts_ and places grow together, so text t of reading_ is the control texts_[t].
      texts_.push_back(static_cast<int>(controls_.size()));
      places.push_back(control.laid.attr.rect);
    }
    controls_.push_back(std::move(control));
  }
  reading_ = TDialogTexts(std::move(places));
}

THandle TDialogManager::Item(int id) const {
  // When two controls share an id, the first in layout order is found.
  for (const TControl& control : controls_)
    if (control.laid.attr.id == id) return control.handle;
  return nullptr;
}

void TDialogManager::FocusFirst() const {
  const int first =
      Next(-1, true, 0, static_cast<int>(controls_.size()), &TDialogManager::IsTabStop);
  if (first >= 0) MoveFocus(first);
}

THandle TDialogManager::Focus() const {
  const int focus = FocusIndex();
  return focus >= 0 ? controls_[static_cast<std::size_t>(focus)].handle : dialog_;
}

int TDialogManager::FocusIndex() const {
  // The test for null keeps a dialog without focus from matching a control whose handle is null.
  const THandle focused = Driver().Focused(dialog_);
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (focused && controls_[i].handle == focused) return static_cast<int>(i);
  return -1;
}

bool TDialogManager::TakesFocus(int index) const {
  const TControlAttr& attr = controls_[static_cast<std::size_t>(index)].laid.attr;
  return attr.focusable && attr.visible;
}

bool TDialogManager::IsTabStop(int index) const {
  return TakesFocus(index) && controls_[static_cast<std::size_t>(index)].laid.tabStop;
}

bool TDialogManager::IsPushButton(int index) const {
  // Takes -1, so a result of FocusIndex can be passed unchecked; TakesFocus and IsTabStop need a
  // valid index.
  return index >= 0 &&
         controls_[static_cast<std::size_t>(index)].laid.attr.kind == TControlKind::PushButton;
}

int TDialogManager::Next(int from, bool forward, int first, int last,
                         bool (TDialogManager::*wanted)(int) const) const {
  // Offsets count from first, and adding size keeps the remainder from being negative: going back
  // from 2 in [2, 5), offset -1 wraps to 2, which is index 4. The start itself is tried last, so a
  // lone candidate finds itself, and an empty range gives -1.
  const int size = last - first;
  const int start = from < 0 ? (forward ? -1 : size) : from - first;
  for (int step = 1; step <= size; ++step) {
    const int offset = forward ? start + step : start - step;
    const int index = first + ((offset % size) + size) % size;
    if ((this->*wanted)(index)) return index;
  }
  return -1;
}

bool TDialogManager::Mnemonic(char letter, const std::function<void(unsigned)>& command) const {
  const int count = static_cast<int>(controls_.size());
  for (int i = 0; i < count; ++i) {
    const TControlAttr& attr = controls_[static_cast<std::size_t>(i)].laid.attr;
    // The letter has to be upper case, as MnemonicOf returns it. The first control that matches
    // wins.
    if (!attr.visible || !attr.mnemonics || MnemonicOf(attr.text) != letter) continue;
    if (IsPushButton(i)) {
      Press(i, command);
      return true;
    }
    // A text takes no focus: its mnemonic gives it to the first tab stop after it.
    if (IsTextKind(attr.kind)) {
      if (const int next = Next(i, true, 0, count, &TDialogManager::IsTabStop); next >= 0)
        MoveFocus(next);
      return true;
    }
  }
  return false;
}

void TDialogManager::MoveFocus(int index) const {
  Driver().SetFocus(controls_[static_cast<std::size_t>(index)].handle);
}

void TDialogManager::Press(int index, const std::function<void(unsigned)>& command) const {
  // The focus moves first because the command may end the dialog and its controls with it. The
  // callers only return after this, and that should stay so.
  MoveFocus(index);
  command(static_cast<unsigned>(controls_[static_cast<std::size_t>(index)].laid.attr.id));
}

bool TDialogManager::Key(const TKeyChord& key, const std::function<void(unsigned)>& command) const {
  const int count = static_cast<int>(controls_.size());
  const int focus = FocusIndex();
  const bool plain = key.Plain();
  switch (key.key) {
    case TKey::Tab: {
      if (key.control || key.alt) return false;
      // With no focus the search starts outside the range, so Tab finds the first tab stop and
      // Shift+Tab the last.
      const int next = Next(focus, !key.shift, 0, count, &TDialogManager::IsTabStop);
      if (next >= 0) MoveFocus(next);
      return true;
    }
    case TKey::Left:
    case TKey::Up:
    case TKey::Right:
    case TKey::Down: {
      if (!plain) return false;
      if (focus < 0) return true;
      // With groups starting at 0 and 3 among five controls, a focus on 4 gives the range [3, 5).
      // The search below asks for TakesFocus, so arrows also reach controls that Tab passes over.
      int first = focus;
      while (first > 0 && !controls_[static_cast<std::size_t>(first)].laid.group) --first;
      int last = focus + 1;
      while (last < count && !controls_[static_cast<std::size_t>(last)].laid.group) ++last;
      const bool forward = key.key == TKey::Right || key.key == TKey::Down;
      const int next = Next(focus, forward, first, last, &TDialogManager::TakesFocus);
      if (next >= 0) MoveFocus(next);
      return true;
    }
    case TKey::Return: {
      if (!plain) return false;
      // A focused push button goes before the default one, which counts only while it can take the
      // focus.
      int button = IsPushButton(focus) ? focus : -1;
      for (int i = 0; i < count && button < 0; ++i)
        if (IsPushButton(i) && TakesFocus(i) &&
            controls_[static_cast<std::size_t>(i)].laid.attr.isDefault)
          button = i;
      if (button >= 0)
        Press(button, command);
      else
        command(IDOK);
      return true;
    }
    case TKey::Space:
      if (!plain) return false;
      if (IsPushButton(focus)) Press(focus, command);
      return true;
    case TKey::Escape:
      if (!plain) return false;
      command(IDCANCEL);
      return true;
    case TKey::Character:
      // Alt with a letter no control has is left to the system; a letter alone is the
      // dialog's either way.
      if (key.control) return false;
      return Mnemonic(key.character, command) || !key.alt;
    default:
      return false;
  }
}

std::string TDialogManager::Description() const {
  std::vector<std::string> shown;
  for (const int index : texts_) {
    const TControl& control = controls_[static_cast<std::size_t>(index)];
    // The wording is asked of the driver, so text set after creation is read too; the order of
    // texts_ matches the places reading_ was given.
    shown.push_back(ShownText(Driver().Text(control.handle), control.laid.attr.mnemonics));
  }
  return reading_.Description(shown);
}
