#include "platform/message_box.h"

#include <utility>

#include "platform/win32/win32.h"

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

constexpr unsigned kButtonMask = 0x0Fu;
constexpr unsigned kIconMask = 0xF0u;

}  // namespace

int ShowMessageBox(THandle ownerHandle, const std::string& text, const std::string& caption,
                   unsigned type) {
  if (Answerer()) return Answerer()(MessageBoxCall{text, caption, type, ownerHandle});

  // The box belongs to the owner's top-level window, which it disables while it shows; without
  // an owner it disables every window of the program.
  HWND owner = ownerHandle ? GetAncestor(HwndOf(ownerHandle), GA_ROOT) : nullptr;
  const bool yesNo = (type & kButtonMask) == MB_YESNO;
  const UINT style = (type & (kButtonMask | kIconMask)) | (owner ? 0u : MB_TASKMODAL);
  const int pressed = MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), style);
  if (!yesNo) return IDOK;
  return pressed == IDYES ? IDYES : IDNO;
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer() = std::move(answerer);
}
