#include "platform/win32/keys.h"

namespace {

struct TKeyPair {
  TKey key;
  WORD virtualKey;
};

constexpr TKeyPair kKeys[] = {
    {TKey::Left, VK_LEFT},      {TKey::Right, VK_RIGHT},   {TKey::Up, VK_UP},
    {TKey::Down, VK_DOWN},      {TKey::Home, VK_HOME},     {TKey::End, VK_END},
    {TKey::PageUp, VK_PRIOR},   {TKey::PageDown, VK_NEXT}, {TKey::Space, VK_SPACE},
    {TKey::Return, VK_RETURN},  {TKey::Tab, VK_TAB},       {TKey::Escape, VK_ESCAPE},
    {TKey::Backspace, VK_BACK}, {TKey::Insert, VK_INSERT}, {TKey::Delete, VK_DELETE},
};

}  // namespace

TKeyChord ChordOfKey(WPARAM key) {
  TKeyChord chord;
  chord.shift = GetKeyState(VK_SHIFT) < 0;
  chord.control = GetKeyState(VK_CONTROL) < 0;
  chord.alt = GetKeyState(VK_MENU) < 0;
  for (const TKeyPair& pair : kKeys)
    if (pair.virtualKey == key) chord.key = pair.key;
  if (key >= VK_F1 && key <= VK_F12)
    chord.key = static_cast<TKey>(static_cast<int>(TKey::F1) + static_cast<int>(key - VK_F1));
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    chord.key = TKey::Character;
    chord.character = static_cast<char>(key);
  }
  return chord;
}

std::optional<WORD> VirtualKeyOf(TKey key, char character) {
  for (const TKeyPair& pair : kKeys)
    if (pair.key == key) return pair.virtualKey;
  if (key >= TKey::F1 && key <= TKey::F12)
    return static_cast<WORD>(VK_F1 + (static_cast<int>(key) - static_cast<int>(TKey::F1)));
  if (key == TKey::Character) return static_cast<WORD>(character);
  return std::nullopt;
}
