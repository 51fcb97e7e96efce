#pragma once
// The top-level widget of a dialog built from a template. It turns the dialog keys into
// commands as the system's dialogs do: Escape and the close button send IDCANCEL, Enter with
// no default button sends IDOK, and the arrow keys move the focus within a group of controls.

#include <QDialog>
#include <functional>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt/dialog_builder.h"

class DialogWidget : public QDialog {
 public:
  using CommandHandler = std::function<void(int id)>;

  DialogWidget(QWidget* owner, CommandHandler command);

  // The controls in template order; a control with WS_GROUP starts a new group.
  void SetControls(std::vector<DialogControl> controls);
  // The control of template id `id`, null when there is none (any more).
  QWidget* Control(int id) const;

  // Escape and the close button; the dialog closes only if the command's handler closes it.
  void reject() override;

  // The window shows only once its run has begun, so whatever shows it earlier (the creation
  // of a window inside a parent shows it at once) waits until the dialog has set itself up.
  // It shows with the focus on its first control with a tab stop.
  void AllowShow() { mayShow_ = true; }
  void setVisible(bool visible) override;

  // Without a system menu the caption has no close button, so a window manager that draws one
  // anyway, or sends its close request, closes nothing; Escape still cancels.
  void SetClosable(bool closable) { closable_ = closable; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MoveFocusInGroup(QWidget* from, bool forward);

  CommandHandler command_;
  std::vector<DialogControl> controls_;
  bool mayShow_ = false;
  bool closable_ = true;
};
