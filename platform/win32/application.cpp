#include "platform/application.h"

#include <utility>

#include "platform/win32/message_loop.h"
#include "platform/win32/window_access.h"

// Windows needs no toolkit started: the window classes register themselves on first use.
struct TApplication::TToolkit {};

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

void TApplication::PumpWaitingMessages() {
  PumpMessages();
}

void TApplication::PostQuitMessage(int exitCode) {
  ::PostQuitMessage(exitCode);
}

void TApplication::CmExit() {
  if (mainWindow_ && mainWindow_->GetHandle())
    SendMessageW(HwndOf(mainWindow_->GetHandle()), WM_CLOSE, 0, 0);
}
