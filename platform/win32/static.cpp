/*
 * Ties an object to a control its dialog already holds, so no window is made here. Create first
 * checks that the parent is a TDialog with this id, because CreateHandle casts by reference and
 * would throw std::bad_cast for another parent. Text crosses between UTF-8 and the window's
 * UTF-16.
 */
#include "platform/static.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dialog.h"
#include "platform/win32/win32.h"

TStatic::TStatic(TWindow* parent, int resourceId, unsigned, TModule* module)
    : TWindow(parent, nullptr, module), id_(resourceId) {}

bool TStatic::Create() {
  if (IsWindow()) return true;
  const auto* dialog = dynamic_cast<const TDialog*>(GetParent());
  if (!dialog || !dialog->GetDlgItem(id_)) return false;
  return TWindow::Create();
}

THandle TStatic::CreateHandle(THandle) {
  return dynamic_cast<const TDialog&>(*GetParent()).GetDlgItem(id_);
}

int TStatic::GetWindowTextA(char* buffer, int maxChars) const {
  if (buffer == nullptr || maxChars < 1) return 0;
  std::string text;
  if (HWND hwnd = HwndOf(GetHandle())) {
    std::vector<wchar_t> wide(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1);
    const int length = ::GetWindowTextW(hwnd, wide.data(), static_cast<int>(wide.size()));
    text =
        NarrowText(std::wstring_view(wide.data(), static_cast<std::size_t>(std::max(length, 0))));
  }
  // maxChars counts bytes with the terminator. The three bytes of "aé" with maxChars 3 first give
  // length 2, which falls inside "é", so only "a" is copied.
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(maxChars - 1));
  // Back off over continuation bytes so a cut never splits a UTF-8 character.
  if (length < text.size()) {
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

void TStatic::SetWindowTextA(const char* text) {
  if (GetHandle() && text) ::SetWindowTextW(HwndOf(GetHandle()), WideText(text).c_str());
}
