#pragma once
// The thread's message loop, with each frame's accelerator table applied to the messages of
// its window and of the windows inside it.

#include "platform/win32/win32.h"

// The window property under which a frame keeps its accelerator table.
inline constexpr wchar_t kAcceleratorProperty[] = L"Brisol.Accelerators";

// Runs the loop until a quit and returns its exit code.
int RunMessageLoop();

// Dispatches one message, unless an accelerator of its top-level window takes it.
void DispatchOne(MSG& message);

// Dispatches every waiting message, paint requests included; a quit met on the way is posted
// again so that it still ends the loop.
void PumpMessages();

// Drops a quit left over from an earlier application object that never ran its loop.
void DiscardPendingQuit();

// A modal run's loop, nested in the one that runs: until EndModalLoop (true) or a quit, which
// it posts again for the loop it is nested in (false).
bool RunModalLoop();
void EndModalLoop();
