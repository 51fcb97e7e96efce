// The application object: the main module, its main window and the run of the message loop.
#include "platform/application.h"

#include <utility>

#include "platform/windowing/driver.h"

namespace {

// The application object, while one exists.
TApplication* theApplication = nullptr;

}  // namespace

// Null before the first application object is built and again after the registered one is
// destroyed, so callers must allow for null.
TApplication* GetApplicationObject() {
  return theApplication;
}

const TResponseTable<TApplication> TApplication::ResponseTable = {
    {CM_APPEXIT, &TApplication::CmExit},
};

TApplication::TApplication(const char* name, TModule*& gModule, const TProgramIdentity& identity)
    : TApplication(name, EmbeddedResourceImage(), RunningExecutablePath(), gModule, identity) {}

TApplication::TApplication(const char* name, TResourceData image, std::string fileName,
                           TModule*& gModule, const TProgramIdentity& identity)
    : TModule(image, std::move(fileName)), name_(name ? name : ""), gModule_(gModule) {
  // The result is kept so that the destructor stops the toolkit only if this object started it.
  startedToolkit_ = Driver().StartToolkit(identity);
  // A quit asked for by an earlier application object that never ran is not this one's.
  Driver().DiscardQuit();
  // gModule_ refers to the caller's own pointer and is written again in the destructor, so that
  // variable must outlive this object.
  gModule_ = this;
  theApplication = this;
}

TApplication::~TApplication() {
  // The window goes first, while the application is still registered and the toolkit still runs,
  // because its destruction may need both. The two pointers are cleared only if they still name
  // this object; a later application object that took them over keeps them.
  delete mainWindow_;
  mainWindow_ = nullptr;
  if (gModule_ == this) gModule_ = nullptr;
  if (theApplication == this) theApplication = nullptr;
  if (startedToolkit_) Driver().StopToolkit();
}

void TApplication::InitMainWindow() {
  SetMainWindow(new TFrameWindow(nullptr, name_.c_str()));
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  // The mark is taken off before it is set, so passing the current main window again leaves it
  // marked. The former window is handed back undeleted and is no longer deleted by the destructor.
  if (mainWindow_) mainWindow_->isMainWindow_ = false;
  if (window) window->isMainWindow_ = true;
  return std::exchange(mainWindow_, window);
}

int TApplication::Run() {
  if (!mainWindow_) InitMainWindow();
  if (mainWindow_) {
    // Create comes before Show, which acts on the element Create builds. If InitMainWindow set no
    // window, the loop runs all the same.
    mainWindow_->Create();
    mainWindow_->Show(nCmdShow);
  }
  return Driver().RunLoop();
}

int TApplication::MessageBox(TWindow* owner, const char* text, const char* caption,
                             unsigned type) const {
  // Only a null caption falls back to the application's name; an empty one stays empty.
  return ShowMessageBox(owner, text ? text : "", caption ? caption : name_, type);
}

void TApplication::PumpWaitingMessages() {
  Driver().Pump();
}

void TApplication::PostQuitMessage(int exitCode) {
  Driver().PostQuit(exitCode);
}

void TApplication::CmExit() {
  if (mainWindow_ && mainWindow_->GetHandle()) Driver().Close(mainWindow_->GetHandle());
}

bool TApplication::HandleCommand(unsigned id) {
  // The base class is asked only when this table did not take the command.
  return ResponseTable.Command(*this, id) || TEventHandler::HandleCommand(id);
}

bool TApplication::HandleCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.CommandEnable(*this, ce) || TEventHandler::HandleCommandEnable(ce);
}
