#pragma once
// An item of a menu as a menu resource describes it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windef.h"

struct TMenuItem {
  std::uint16_t flags = 0;       // MF_ flags as stored, MF_END included
  std::uint16_t id = 0;          // 0 for popups
  std::string text;              // UTF-8, with & before a mnemonic
  std::vector<TMenuItem> items;  // a popup's items

  bool IsPopup() const { return (flags & MF_POPUP) != 0; }
  bool IsChecked() const { return (flags & MF_CHECKED) != 0; }
  bool IsGrayed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
  // A separator is an item with no id and no text.
  bool IsSeparator() const { return !IsPopup() && id == 0 && text.empty(); }
};
