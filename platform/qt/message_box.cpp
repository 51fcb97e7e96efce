#include "platform/message_box.h"

#include "platform/qt/handles.h"
#include "platform/qt/motif_hints.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <utility>

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

constexpr unsigned kButtonMask = 0x0Fu;
constexpr unsigned kIconMask = 0xF0u;

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & kIconMask) {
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
  if (Answerer()) return Answerer()(MessageBoxCall{text, caption, type, ownerHandle});

  QWidget* owner = WidgetOf(ownerHandle);
  const bool yesNo = (type & kButtonMask) == MB_YESNO;
  QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  owner ? owner->window() : nullptr);
  // With an owner only the owner's window is blocked; without one, every window is.
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  // A message box can be moved and closed; it has no other button and no sizing border.
  KeepMotifHints(box, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
  const int pressed = box.exec();
  if (!yesNo) return IDOK;
  return pressed == QMessageBox::Yes ? IDYES : IDNO;
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer() = std::move(answerer);
}
