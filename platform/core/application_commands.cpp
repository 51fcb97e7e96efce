// The application object's parts that need nothing of the window system: finding it, its
// commands, its main window and the run. The toolkit it starts, the quit and the close of
// CmExit are each backend's own.
#include <utility>

#include "platform/application.h"
#include "platform/core/run_loop.h"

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

void TApplication::InitMainWindow() {
  SetMainWindow(new TFrameWindow(nullptr, name_.c_str()));
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  if (mainWindow_) mainWindow_->isMainWindow_ = false;
  if (window) window->isMainWindow_ = true;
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

bool TApplication::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TEventHandler::HandleCommand(id);
}

bool TApplication::HandleCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.CommandEnable(*this, ce) || TEventHandler::HandleCommandEnable(ce);
}
