#pragma once
// Windows has two kinds of program: the Command Prompt waits for a console program and shows
// its output before it prompts again, but only starts a window program and prompts at once, so
// whatever the window program writes to it lands after the prompt. The game is a window program
// (brisol.exe); beside it stands a console program of the same name (brisol.com), which the
// Command Prompt runs first when `brisol` is typed: it answers the command line itself, or
// starts the window program and ends.

#include <optional>
#include <string>

// Starts the window program beside the running executable (its name with .exe) with this
// process's command line and its way of being shown, and does not wait for it. Nothing when it
// started; otherwise why not, as the system says it.
std::optional<std::string> StartWindowProgram();
