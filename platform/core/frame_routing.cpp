// A frame's command chain and the parts it keeps until its element is made, alike on every
// backend.
#include "platform/frame_window.h"

namespace {

// What neither the client nor the frame handles goes to the application object. It is the
// process's main module, and a frame knows it only as a handler of commands.
TEventHandler* ApplicationHandler() {
  return dynamic_cast<TEventHandler*>(::Module);
}

}  // namespace

bool TFrameWindow::RouteCommand(unsigned id) {
  if (client_ && client_->HandleCommand(id)) return true;
  if (HandleCommand(id)) return true;
  TEventHandler* application = ApplicationHandler();
  return application && application->HandleCommand(id);
}

bool TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
  if (client_ && client_->HandleCommandEnable(ce)) return true;
  if (HandleCommandEnable(ce)) return true;
  TEventHandler* application = ApplicationHandler();
  return application && application->HandleCommandEnable(ce);
}

void TFrameWindow::SetIcon(TModule* module, unsigned resId) {
  iconModule_ = module;
  iconResId_ = resId;
}

void TFrameWindow::SetIconSm(TModule* module, unsigned resId) {
  iconSmModule_ = module;
  iconSmResId_ = resId;
}

void TFrameWindow::AssignMenu(unsigned menuResId) {
  menuResId_ = menuResId;
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& menuDescr) {
  menuDescr_ = menuDescr;
}
