/*
 * Takes the thread's messages off the queue and passes each through one shared step that tries
 * accelerators before normal dispatch. Modal runs nest by stacking a flag apiece, and ending one
 * sets the innermost flag. The pump and the modal loop post a quit again, so it unwinds through
 * them to the outermost loop, which returns its code.
 */
#include "platform/win32/message_loop.h"

#include <vector>

namespace {

// The modal runs' loops, the innermost last, each ended or not.
std::vector<bool> modalLoops;

}  // namespace

void DispatchOne(MSG& message) {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  auto* accelerators = root ? static_cast<HACCEL>(GetPropW(root, kAcceleratorProperty)) : nullptr;
  // A translated key has already been sent as a command; dispatching it too would act on it twice.
  if (accelerators && TranslateAcceleratorW(root, accelerators, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got < 0) return -1;
    DispatchOne(message);
  }
}

void PumpMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchOne(message);
  }
}

void DiscardPendingQuit() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

bool RunModalLoop() {
  modalLoops.push_back(false);
  bool ended = false;
  MSG message{};
  while (!(ended = modalLoops.back())) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    DispatchOne(message);
  }
  modalLoops.pop_back();
  return ended;
}

void EndModalLoop() {
  if (modalLoops.empty()) return;
  // Only the innermost run ends; outer runs keep their own flags.
  modalLoops.back() = true;
  // GetMessage waits for a message: one wakes it.
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}
