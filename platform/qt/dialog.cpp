#include "platform/dialog.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <vector>

#include "platform/module.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/handles.h"
#include "platform/qt/window_text.h"
#include "platform/winres/dialog_template.h"

struct TDialog::TImpl {
  QPointer<DialogWidget> widget;
  std::vector<DialogControl> controls;
};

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

TDialog::TDialog(TWindow* parent, unsigned resId, TModule* module)
    : TWindow(parent, nullptr, module), resId_(resId), impl_(std::make_unique<TImpl>()) {}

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

THandle TDialog::CreateHandle(THandle parent) {
  QWidget* parentWidget = WidgetOf(parent);
  // Buttons and dialog keys send their commands to this dialog's response table first.
  const auto command = [this](int id) { HandleCommand(static_cast<unsigned>(id)); };
  auto* widget = new DialogWidget(parentWidget, command);
  BuiltDialog built = BuildDialog(*widget, *template_, *GetModule(), command);
  // The dialog is modal to its parent's window, as a dialog box disables its owner.
  if (parentWidget) widget->setWindowModality(Qt::WindowModal);
  const QPoint origin =
      parentWidget ? ClientAreaOf(parentWidget)->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  // The template's position is where the dialog's whole window goes, its frame and caption
  // included; the window manager is asked to put the frame's corner there.
  widget->move(origin + built.position);
  widget->SetControls(built.controls);
  widget->SetClosable(template_->style & WS_SYSMENU);
  impl_->controls = std::move(built.controls);
  impl_->widget = widget;
  return HandleOf(widget);
}

int TDialog::Execute() {
  if (!Create() || !impl_->widget) return -1;
  running_ = true;
  impl_->widget->AllowShow();
  const int result = impl_->widget->exec();
  running_ = false;
  TWindow::Destroy(result);
  return result;
}

void TDialog::Destroy(int retVal) {
  if (running_ && impl_->widget) {
    // The modal run ends with retVal; Execute destroys the window once the run is over.
    impl_->widget->done(retVal);
    return;
  }
  TWindow::Destroy(retVal);
  impl_->controls.clear();
}

THandle TDialog::GetDlgItem(int childId) const {
  for (const DialogControl& control : impl_->controls) {
    if (control.id == childId) return HandleOf(control.widget);
  }
  return nullptr;
}

void TDialog::SetDlgItemInt(int childId, unsigned value, bool isSigned) const {
  if (QWidget* item = WidgetOf(GetDlgItem(childId)))
    SetWidgetText(*item, DecimalText(value, isSigned));
}
