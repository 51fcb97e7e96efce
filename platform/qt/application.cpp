#include "platform/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <utility>

#include "platform/qt/handles.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/toolkit.h"

struct TApplication::TToolkit {
  std::unique_ptr<QApplication> application;
};

TApplication::TApplication(const char* name, ResourceBytes image, std::string fileName,
                           TModule*& gModule)
    : TModule(image, std::move(fileName)), name_(name ? name : ""), gModule_(gModule) {
  if (!QApplication::instance()) {
    toolkit_ = std::make_unique<TToolkit>(TToolkit{MakeQApplication("brisol")});
    // The desktop entry's name, which Wayland takes as the app id; on X the entry names the
    // WM_CLASS that the name above gives ("brisol") as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brisol.Brisol"));
  }
  // The run ends when the main window closes, not when the last window of any kind does.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // A quit asked for by an earlier application object that never ran is not this one's.
  DiscardPendingQuit();
  gModule_ = this;
}

TApplication::~TApplication() {
  delete mainWindow_;
  mainWindow_ = nullptr;
  if (gModule_ == this) gModule_ = nullptr;
}

void TApplication::PumpWaitingMessages() {
  // Paint requests are posted events, so this repaints whatever was invalidated.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::PostQuitMessage(int exitCode) {
  PostQuit(exitCode);
}

void TApplication::CmExit() {
  if (mainWindow_ && mainWindow_->GetHandle()) WidgetOf(mainWindow_->GetHandle())->close();
}
