/*
 * Translates the numeric codes of the Windows API into the window layer's own types: window
 * styles, message box types, show commands, cursor ids and accelerator entries. Each function
 * depends on its arguments alone and shares no state. Values without a counterpart give either a
 * default or nothing, depending on the function. Accelerators pass through two steps, from virtual
 * key to TKey and then to a chord with its modifiers.
 */
#include "platform/windowing/system_bits.h"

#include "platform/windef.h"

namespace {

// The virtual-key codes of the keys a chord names.
constexpr std::uint16_t kVkBack = 0x08;
constexpr std::uint16_t kVkTab = 0x09;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkSpace = 0x20;
constexpr std::uint16_t kVkPrior = 0x21;
constexpr std::uint16_t kVkNext = 0x22;
constexpr std::uint16_t kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24;
constexpr std::uint16_t kVkLeft = 0x25;
constexpr std::uint16_t kVkUp = 0x26;
constexpr std::uint16_t kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28;
constexpr std::uint16_t kVkInsert = 0x2D;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint16_t kVkF1 = 0x70;
constexpr std::uint16_t kVkF12 = 0x7B;

// The lowest four bits of a box's type choose its buttons and the next four its icon: 0x24 splits
// into 0x04, yes and no, and 0x20, the question mark.
constexpr unsigned kButtonMask = 0x0Fu;
constexpr unsigned kIconMask = 0xF0u;

std::optional<TKey> KeyOfVirtualKey(std::uint16_t code) {
  switch (code) {
    case kVkBack:
      return TKey::Backspace;
    case kVkTab:
      return TKey::Tab;
    case kVkReturn:
      return TKey::Return;
    case kVkEscape:
      return TKey::Escape;
    case kVkSpace:
      return TKey::Space;
    case kVkPrior:
      return TKey::PageUp;
    case kVkNext:
      return TKey::PageDown;
    case kVkEnd:
      return TKey::End;
    case kVkHome:
      return TKey::Home;
    case kVkLeft:
      return TKey::Left;
    case kVkUp:
      return TKey::Up;
    case kVkRight:
      return TKey::Right;
    case kVkDown:
      return TKey::Down;
    case kVkInsert:
      return TKey::Insert;
    case kVkDelete:
      return TKey::Delete;
    default:
      break;
  }
  // Relies on TKey listing F1 to F12 in unbroken order: F5 is 0x74, which is 4 past F1 in both
  // numberings.
  if (code >= kVkF1 && code <= kVkF12)
    return static_cast<TKey>(static_cast<int>(TKey::F1) + (code - kVkF1));
  // The virtual-key codes of letters and digits equal their ASCII characters, capitals for
  // letters, which lets ChordOf use the code as the character.
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return TKey::Character;
  return std::nullopt;
}

}  // namespace

TFrameStyle FrameStyleOf(std::uint32_t style) {
  TFrameStyle frame;
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a window with
  // only a border has no caption.
  frame.caption = (style & WS_CAPTION) == WS_CAPTION;
  frame.systemMenu = frame.caption && (style & WS_SYSMENU);
  // The boxes sit in the caption beside the system menu, so without WS_CAPTION and WS_SYSMENU
  // their own bits have no effect.
  frame.minimizeBox = frame.systemMenu && (style & WS_MINIMIZEBOX);
  frame.maximizeBox = frame.systemMenu && (style & WS_MAXIMIZEBOX);
  frame.sizingBorder = (style & WS_THICKFRAME) != 0;
  frame.border = (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | DS_MODALFRAME)) != 0;
  return frame;
}

TBoxSpec BoxSpecOf(const std::string& text, const std::string& caption, unsigned type) {
  TBoxSpec spec;
  spec.text = text;
  spec.caption = caption;
  spec.yesNo = (type & kButtonMask) == MB_YESNO;
  switch (type & kIconMask) {
    case MB_ICONQUESTION:
      spec.icon = TBoxIcon::Question;
      break;
    case MB_ICONEXCLAMATION:
      spec.icon = TBoxIcon::Exclamation;
      break;
    default:
      break;
  }
  // The undivided type goes along as well, including bits that are not translated here.
  spec.systemType = type;
  return spec;
}

TShowState ShowStateOf(int cmdShow) {
  switch (cmdShow) {
    case SW_HIDE:
      return TShowState::Hidden;
    case SW_SHOWMINIMIZED:
      return TShowState::Minimized;
    case SW_SHOWMINNOACTIVE:
      return TShowState::MinimizedNoActivate;
    case SW_SHOWMAXIMIZED:
      return TShowState::Maximized;
    case SW_SHOWNOACTIVATE:
      return TShowState::NoActivate;
    default:
      return TShowState::Normal;
  }
}

std::optional<TCursor> CursorOf(unsigned cursorId) {
  switch (cursorId) {
    case IDC_ARROW:
      return TCursor::Arrow;
    case IDC_WAIT:
      return TCursor::Wait;
    default:
      return std::nullopt;
  }
}

std::optional<TKeyChord> ChordOf(const AcceleratorEntry& entry) {
  // Without FVIRTKEY the entry's key is a character code, which the virtual-key table would
  // misread.
  if (!(entry.flags & FVIRTKEY)) return std::nullopt;
  const std::optional<TKey> key = KeyOfVirtualKey(entry.key);
  if (!key) return std::nullopt;
  TKeyChord chord;
  chord.key = *key;
  if (*key == TKey::Character) chord.character = static_cast<char>(entry.key);
  chord.shift = entry.flags & FSHIFT;
  chord.control = entry.flags & FCONTROL;
  chord.alt = entry.flags & FALT;
  return chord;
}

std::vector<TAccelerator> AcceleratorsOf(const std::vector<AcceleratorEntry>& entries) {
  std::vector<TAccelerator> accelerators;
  // Entries without a chord are left out, so the result can be shorter than the input; the others
  // keep their order.
  for (const AcceleratorEntry& entry : entries)
    if (const std::optional<TKeyChord> chord = ChordOf(entry))
      accelerators.push_back(TAccelerator{*chord, entry.id});
  return accelerators;
}
