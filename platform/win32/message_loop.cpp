/*
 * Takes the thread's messages off its queue, blocking in RunMessageLoop or only until the queue is
 * empty in PumpMessages; both pass each one to DispatchOne.
 */
#include "platform/win32/message_loop.h"

void DispatchOne(MSG& message) {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  auto* accelerators = root ? static_cast<HACCEL>(GetPropW(root, kAcceleratorProperty)) : nullptr;
  // A key taken here has already become a command; translating it too would also produce a
  // character.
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
      // Going on would fetch the reposted quit again, without end.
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
