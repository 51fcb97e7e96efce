#include "platform/message_box.h"

#include "platform/core/message_box_answerer.h"
#include "platform/qt/handles.h"
#include "platform/qt/message_box_window.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace {

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & kMessageBoxIconMask) {
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int ShowMessageBox(THandle ownerHandle, const std::string& text, const std::string& caption,
                   unsigned type) {
  if (const std::optional<int> answer =
          AnswerMessageBoxForTest(MessageBoxCall{text, caption, type, ownerHandle}))
    return *answer;

  QWidget* owner = WidgetOf(ownerHandle);
  const bool yesNo = (type & kMessageBoxButtonMask) == MB_YESNO;
  QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  owner ? owner->window() : nullptr);
  box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  // A message box can be moved and closed; it has no other button and no sizing border. With
  // an owner only the owner's window is blocked; without one, every window is.
  HoldMessageBox(box, owner, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
  const int pressed = box.exec();
  if (!yesNo) return IDOK;
  return pressed == QMessageBox::Yes ? IDYES : IDNO;
}
