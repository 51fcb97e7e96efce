#include "dialog.h"

#include <QMainWindow>
#include <optional>

#include "dialog_template.h"
#include "dialog_widget.h"
#include "message_box.h"
#include "module.h"
#include "window_text.h"

namespace {

// The widget whose upper-left corner a dialog's position counts from: the client area of a
// frame, or the parent window itself.
QWidget* ClientAreaOf(QWidget* parentWidget) {
  if (auto* frame = qobject_cast<QMainWindow*>(parentWidget)) {
    if (frame->centralWidget()) return frame->centralWidget();
  }
  return parentWidget;
}

}  // namespace

const TResponseTable<TDialog> TDialog::ResponseTable = {
    {IDOK, &TDialog::CmOk},
    {IDCANCEL, &TDialog::CmCancel},
};

TDialog::TDialog(TWindow* parent, unsigned resId, TModule* module)
    : TWindow(parent, nullptr, module), resId_(resId) {}

TDialog::~TDialog() {
  Destroy(IDCANCEL);
}

bool TDialog::Create() {
  if (IsWindow()) return true;
  if (GetParent() && !GetParent()->IsWindow()) return false;
  const TModule* module = GetModule();
  if (!module) return false;
  const std::optional<ResourceBytes> bytes =
      module->FindResource(RT_DIALOG, static_cast<std::uint16_t>(resId_));
  if (!bytes) return false;
  template_ = ParseDialogTemplate(*bytes);
  if (!template_) return false;
  const bool created = TWindow::Create();
  template_.reset();
  return created;
}

QWidget* TDialog::CreateHandle(QWidget* parentWidget) {
  // Buttons and dialog keys send their commands to this dialog's response table first.
  const auto command = [this](int id) { HandleCommand(static_cast<unsigned>(id)); };
  auto* widget = new DialogWidget(parentWidget, command);
  BuiltDialog built = BuildDialog(*widget, *template_, *GetModule(), command);
  // The dialog is modal to its parent's window, as a dialog box disables its owner.
  if (parentWidget) widget->setWindowModality(Qt::WindowModal);
  const QPoint origin =
      parentWidget ? ClientAreaOf(parentWidget)->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  widget->setGeometry(QRect(origin + built.position, widget->size()));
  widget->SetControls(built.controls);
  controls_ = std::move(built.controls);
  widget_ = widget;
  return widget;
}

int TDialog::Execute() {
  if (!Create() || !widget_) return -1;
  running_ = true;
  widget_->AllowShow();
  const int result = widget_->exec();
  running_ = false;
  TWindow::Destroy(result);
  return result;
}

void TDialog::Destroy(int retVal) {
  if (running_ && widget_) {
    // The modal run ends with retVal; Execute destroys the window once the run is over.
    widget_->done(retVal);
    return;
  }
  TWindow::Destroy(retVal);
  controls_.clear();
}

void TDialog::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TDialog::CmOk() {
  CloseWindow(IDOK);
}

void TDialog::CmCancel() {
  Destroy(IDCANCEL);
}

bool TDialog::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TWindow::HandleCommand(id);
}

QWidget* TDialog::GetDlgItem(int childId) const {
  for (const DialogControl& control : controls_) {
    if (control.id == childId) return control.widget;
  }
  return nullptr;
}

void TDialog::SetDlgItemInt(int childId, unsigned value, bool isSigned) const {
  if (QWidget* item = GetDlgItem(childId)) SetWidgetText(*item, DecimalText(value, isSigned));
}
