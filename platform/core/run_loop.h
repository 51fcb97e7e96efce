#pragma once
// The message loop, which each backend runs on its own window system.

// Runs the loop until a quit and returns its exit code.
int RunMessageLoop();
