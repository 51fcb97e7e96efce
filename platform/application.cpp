#include "application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace {

TApplication* theApplication = nullptr;

}  // namespace

TApplication* GetApplicationObject() {
  return theApplication;
}

void UseWholePixelScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

const TResponseTable<TApplication> TApplication::ResponseTable = {
    {CM_APPEXIT, &TApplication::CmExit},
};

TApplication::TApplication(const char* name, TModule*& gModule)
    : TApplication(name, EmbeddedResourceImage(), RunningExecutablePath(), gModule) {}

TApplication::TApplication(const char* name, ResourceBytes image, std::string fileName,
                           TModule*& gModule)
    : TModule(image, std::move(fileName)), name_(name ? name : ""), gModule_(gModule) {
  MakeQApplication();
  gModule_ = this;
  theApplication = this;
}

TApplication::~TApplication() {
  delete mainWindow_;
  mainWindow_ = nullptr;
  if (gModule_ == this) gModule_ = nullptr;
  if (theApplication == this) theApplication = nullptr;
}

void TApplication::MakeQApplication() {
  if (!QApplication::instance()) {
    UseWholePixelScaling();
    // Qt keeps a reference to the argument count, so both live as long as the process.
    static int argc = 1;
    static char name[] = "brisol";
    static char* argv[] = {name, nullptr};
    qtApplication_ = std::make_unique<QApplication>(argc, argv);
  }
  // The run ends when the main window closes, not when the last window of any kind does.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::InitMainWindow() {
  SetMainWindow(new TFrameWindow(nullptr, name_.c_str()));
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  return std::exchange(mainWindow_, window);
}

int TApplication::Run() {
  if (!mainWindow_) InitMainWindow();
  if (mainWindow_) {
    mainWindow_->Create();
    mainWindow_->Show(nCmdShow);
  }
  // Qt forgets a quit asked for before its loop runs, so such a quit waits in the queue and
  // ends the loop as soon as it starts.
  if (quitCode_) {
    const int code = *quitCode_;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
  }
  looping_ = true;
  const int result = QApplication::exec();
  looping_ = false;
  return result;
}

int TApplication::MessageBox(TWindow* owner, const char* text, const char* caption,
                             unsigned type) const {
  QWidget* ownerWidget = owner ? owner->GetHandle() : nullptr;
  return ShowMessageBox(ownerWidget, text ? text : "", caption ? caption : name_, type);
}

void TApplication::PumpWaitingMessages() {
  // Paint requests are posted events, so this repaints whatever was invalidated.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::PostQuitMessage(int exitCode) {
  quitCode_ = exitCode;
  if (looping_) QCoreApplication::exit(exitCode);
}

bool TApplication::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TEventHandler::HandleCommand(id);
}

bool TApplication::HandleCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.CommandEnable(*this, ce) || TEventHandler::HandleCommandEnable(ce);
}

void TApplication::CmExit() {
  if (mainWindow_ && mainWindow_->GetHandle()) mainWindow_->GetHandle()->close();
}
