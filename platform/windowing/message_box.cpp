// Message boxes: the answerer of tests, and the answers a box gives however it is closed.
#include "platform/message_box.h"

#include <utility>

#include "platform/windowing/driver.h"

namespace {

constexpr unsigned kButtonMask = 0x0Fu;

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer() = std::move(answerer);
}

int ShowMessageBox(THandle owner, const std::string& text, const std::string& caption,
                   unsigned type) {
  if (Answerer()) return Answerer()(MessageBoxCall{text, caption, type, owner});
  const bool yesNo = (type & kButtonMask) == MB_YESNO;
  const int pressed = Driver().RunMessageBox(owner, text, caption, type);
  if (!yesNo) return IDOK;
  return pressed == IDYES ? IDYES : IDNO;
}
