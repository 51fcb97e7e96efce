/*
 * Turns key chords into Qt shortcuts owned by a window. InstallAccelerators passes each chord
 * through KeyCombinationOf, which takes the key from QtKey and adds the modifiers; a chord without
 * a Qt key is skipped and not counted, so the result can be smaller than the list.
 */
#include "platform/qt/accelerators.h"

#include <QShortcut>
#include <QWidget>

namespace {

std::optional<Qt::Key> QtKey(const TKeyChord& chord) {
  switch (chord.key) {
    case TKey::Left:
      return Qt::Key_Left;
    case TKey::Right:
      return Qt::Key_Right;
    case TKey::Up:
      return Qt::Key_Up;
    case TKey::Down:
      return Qt::Key_Down;
    case TKey::Home:
      return Qt::Key_Home;
    case TKey::End:
      return Qt::Key_End;
    case TKey::PageUp:
      return Qt::Key_PageUp;
    case TKey::PageDown:
      return Qt::Key_PageDown;
    case TKey::Space:
      return Qt::Key_Space;
    case TKey::Return:
      return Qt::Key_Return;
    case TKey::Tab:
      return Qt::Key_Tab;
    case TKey::Escape:
      return Qt::Key_Escape;
    case TKey::Backspace:
      return Qt::Key_Backspace;
    case TKey::Insert:
      return Qt::Key_Insert;
    case TKey::Delete:
      return Qt::Key_Delete;
    case TKey::Character:
      // Qt numbers printable keys by character code, letters in upper case: 'A' (0x41) is
      // Qt::Key_A.
      return static_cast<Qt::Key>(chord.character);
    case TKey::Other:
      return std::nullopt;
    default:
      break;
  }
  // Every key not listed above lands here and is taken as a function key by its distance from F1,
  // so TKey must keep these in Qt's order: two past F1 gives Qt::Key_F3.
  return static_cast<Qt::Key>(Qt::Key_F1 +
                              (static_cast<int>(chord.key) - static_cast<int>(TKey::F1)));
}

}  // namespace

std::optional<QKeyCombination> KeyCombinationOf(const TKeyChord& chord) {
  const std::optional<Qt::Key> key = QtKey(chord);
  if (!key) return std::nullopt;
  Qt::KeyboardModifiers modifiers;
  if (chord.shift) modifiers |= Qt::ShiftModifier;
  if (chord.control) modifiers |= Qt::ControlModifier;
  if (chord.alt) modifiers |= Qt::AltModifier;
  return QKeyCombination(modifiers, *key);
}

int InstallAccelerators(QWidget& window, const std::vector<TAccelerator>& accelerators,
                        const std::function<void(unsigned)>& command) {
  int made = 0;
  for (const TAccelerator& accelerator : accelerators) {
    const std::optional<QKeyCombination> key = KeyCombinationOf(accelerator.chord);
    if (!key) continue;
    auto* shortcut = new QShortcut(QKeySequence(*key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    const unsigned commandId = accelerator.id;
    // The lambda holds copies of the callback and the id, since it runs long after the caller's
    // list may be gone.
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [command, commandId] { command(commandId); });
    ++made;
  }
  return made;
}
