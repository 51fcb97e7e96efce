#include "frame_window.h"

#include <QCloseEvent>
#include <QMainWindow>

#include "application.h"
#include "window_styles.h"

namespace {

Qt::WindowFlags FlagsOf(std::uint32_t style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The element of a frame. Closing it ends the application's run when it is the main window.
class TFrameWidget : public QMainWindow {
 public:
  TFrameWidget(TFrameWindow* owner, QWidget* parent, Qt::WindowFlags flags)
      : QMainWindow(parent, flags), owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!owner_->CanClose()) {
      event->ignore();
      return;
    }
    event->accept();
    TApplication* application = owner_->GetApplication();
    if (application && application->GetMainWindow() == owner_) application->PostQuitMessage(0);
  }

 private:
  TFrameWindow* owner_;
};

}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, TModule* module)
    : TWindow(parent, title, module), client_(clientWnd) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
  if (client_) client_->SetParent(this);
}

QWidget* TFrameWindow::CreateHandle(QWidget* parentWidget) {
  auto* frame = new TFrameWidget(this, parentWidget, FlagsOf(Attr.Style));
  // Without a sizing border the frame keeps the size it is created with.
  if ((Attr.Style & WS_THICKFRAME) == 0 && Attr.W > 0 && Attr.H > 0) {
    frame->setFixedSize(Attr.W, Attr.H);
  }
  return frame;
}

void TFrameWindow::SetupWindow() {
  // The menu bar, icons and accelerators are in place before the children are created, so the
  // client's own set-up already runs inside a finished frame.
  SetupFrameParts();
  TWindow::SetupWindow();
  // The client's element was made as a child of the frame's; now it fills the client area.
  auto* frame = qobject_cast<QMainWindow*>(GetHandle());
  if (frame && client_ && client_->GetHandle()) frame->setCentralWidget(client_->GetHandle());
}

bool TFrameWindow::RouteCommand(unsigned id) {
  if (client_ && client_->HandleCommand(id)) return true;
  if (HandleCommand(id)) return true;
  TApplication* application = GetApplication();
  return application && application->HandleCommand(id);
}

bool TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
  if (client_ && client_->HandleCommandEnable(ce)) return true;
  if (HandleCommandEnable(ce)) return true;
  TApplication* application = GetApplication();
  return application && application->HandleCommandEnable(ce);
}

// The program's frame carries no decorations, so menu selections are not tracked anywhere.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, module) {}
