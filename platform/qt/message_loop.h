#pragma once
// The process's message loop on Qt, and the quit that ends it.

// Runs the loop until a quit and returns its exit code.
int RunMessageLoop();

// Ends the loop with `exitCode` when control is back in it; asked for before the loop runs,
// the loop ends as soon as it starts.
void PostQuit(int exitCode);

// Forgets a quit asked for while no loop ran, so that it cannot end a later loop.
void DiscardPendingQuit();

// A modal run's loop, nested in the one that runs: until EndModalLoop (true) or a quit (false).
bool RunModalLoop();
void EndModalLoop();
