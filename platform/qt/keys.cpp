/*
 * Translates a Qt key event into a chord: a table covers the named keys, arithmetic the function
 * keys, and letters and digits pass through as characters.
 */
#include "platform/qt/keys.h"

#include <QKeyEvent>

namespace {

struct TKeyPair {
  TKey key;
  Qt::Key qtKey;
};

// Two Qt keys may share one chord key: the keypad's Enter counts as Return, and Backtab as Tab.
constexpr TKeyPair kKeys[] = {
    {TKey::Left, Qt::Key_Left},
    {TKey::Right, Qt::Key_Right},
    {TKey::Up, Qt::Key_Up},
    {TKey::Down, Qt::Key_Down},
    {TKey::Home, Qt::Key_Home},
    {TKey::End, Qt::Key_End},
    {TKey::PageUp, Qt::Key_PageUp},
    {TKey::PageDown, Qt::Key_PageDown},
    {TKey::Space, Qt::Key_Space},
    {TKey::Return, Qt::Key_Return},
    {TKey::Return, Qt::Key_Enter},
    {TKey::Tab, Qt::Key_Tab},
    {TKey::Tab, Qt::Key_Backtab},
    {TKey::Escape, Qt::Key_Escape},
    {TKey::Backspace, Qt::Key_Backspace},
    {TKey::Insert, Qt::Key_Insert},
    {TKey::Delete, Qt::Key_Delete},
};

bool IsCharacter(int key) {
  return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

}  // namespace

TKeyChord KeyChordOf(const QKeyEvent& event) {
  TKeyChord chord;
  const int key = event.key();
  for (const TKeyPair& pair : kKeys)
    if (pair.qtKey == key) chord.key = pair.key;
  // Relies on TKey listing F1 to F12 consecutively: F3 is F1 + 2 in both enumerations.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
    chord.key = static_cast<TKey>(static_cast<int>(TKey::F1) + (key - Qt::Key_F1));
  // Qt's codes here equal ASCII capitals and digits, so the A key gives 'A' with or without Shift.
  if (IsCharacter(key)) chord.key = TKey::Character, chord.character = static_cast<char>(key);
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Shift+Tab can arrive as Backtab; setting shift keeps it distinct from plain Tab.
  chord.shift = modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab;
  chord.control = modifiers.testFlag(Qt::ControlModifier);
  chord.alt = modifiers.testFlag(Qt::AltModifier);
  return chord;
}
