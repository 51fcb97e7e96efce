#include "platform/message_box.h"

#include "platform/core/message_box_answerer.h"
#include "platform/win32/win32.h"

int ShowMessageBox(THandle ownerHandle, const std::string& text, const std::string& caption,
                   unsigned type) {
  if (const std::optional<int> answer =
          AnswerMessageBoxForTest(MessageBoxCall{text, caption, type, ownerHandle}))
    return *answer;

  // The box belongs to the owner's top-level window, which it disables while it shows; without
  // an owner it disables every window of the program.
  HWND owner = ownerHandle ? GetAncestor(HwndOf(ownerHandle), GA_ROOT) : nullptr;
  const bool yesNo = (type & kMessageBoxButtonMask) == MB_YESNO;
  const UINT style =
      (type & (kMessageBoxButtonMask | kMessageBoxIconMask)) | (owner ? 0u : MB_TASKMODAL);
  const int pressed = MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), style);
  if (!yesNo) return IDOK;
  return pressed == IDYES ? IDYES : IDNO;
}
