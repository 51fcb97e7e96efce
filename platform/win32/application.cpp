#include "platform/application.h"

#include <utility>

#include "platform/win32/message_loop.h"
#include "platform/win32/window_access.h"

// Windows needs no toolkit started: the window classes register themselves on first use.
struct TApplication::TToolkit {};

TApplication* GetApplicationObject() {
  return dynamic_cast<TApplication*>(::Module);
}

// A window finds its application through the process's main module, so the window layer
// needs nothing of the application's.
TApplication* TWindow::GetApplication() const {
  return GetApplicationObject();
}

const TResponseTable<TApplication> TApplication::ResponseTable = {
    {CM_APPEXIT, &TApplication::CmExit},
};

TApplication::TApplication(const char* name, TModule*& gModule)
    : TApplication(name, EmbeddedResourceImage(), RunningExecutablePath(), gModule) {}

TApplication::TApplication(const char* name, ResourceBytes image, std::string fileName,
                           TModule*& gModule)
    : TModule(image, std::move(fileName)), name_(name ? name : ""), gModule_(gModule) {
  // A quit asked for by an earlier application object that never ran is not this one's.
  DiscardPendingQuit();
  gModule_ = this;
}

TApplication::~TApplication() {
  delete mainWindow_;
  mainWindow_ = nullptr;
  if (gModule_ == this) gModule_ = nullptr;
}

void TApplication::InitMainWindow() {
  SetMainWindow(new TFrameWindow(nullptr, name_.c_str()));
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  if (mainWindow_) TWindowWidget::SetMain(*mainWindow_, false);
  if (window) TWindowWidget::SetMain(*window, true);
  return std::exchange(mainWindow_, window);
}

int TApplication::Run() {
  if (!mainWindow_) InitMainWindow();
  if (mainWindow_) {
    mainWindow_->Create();
    mainWindow_->Show(nCmdShow);
  }
  return RunMessageLoop();
}

int TApplication::MessageBox(TWindow* owner, const char* text, const char* caption,
                             unsigned type) const {
  return ShowMessageBox(owner ? owner->GetHandle() : nullptr, text ? text : "",
                        caption ? caption : name_, type);
}

void TApplication::PumpWaitingMessages() {
  PumpMessages();
}

void TApplication::PostQuitMessage(int exitCode) {
  ::PostQuitMessage(exitCode);
}

bool TApplication::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TEventHandler::HandleCommand(id);
}

bool TApplication::HandleCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.CommandEnable(*this, ce) || TEventHandler::HandleCommandEnable(ce);
}

void TApplication::CmExit() {
  if (mainWindow_ && mainWindow_->GetHandle())
    SendMessageW(HwndOf(mainWindow_->GetHandle()), WM_CLOSE, 0, 0);
}
