#pragma once
// The command line as the system's programs have it, and where a program's answers to it go.
// A Unix command refuses an argument it does not know and answers on its standard output and
// error. A Windows program is given the files dropped on its icon and the arguments of its
// shortcuts, so it ignores what it does not know; it also takes `/?` and `/h` for help, in any
// letter case, and it answers in the console it was started from, or in a message box when
// there is none.

#include <optional>
#include <string>

enum class TCommandLineStyle { Unix, Windows };

// The style of the system the program runs on.
TCommandLineStyle SystemCommandLineStyle();

// Shows `text`, lines each ending in '\n', where the person who started the program reads it:
// the standard output, or the standard error when `failure` says the text reports one. A
// message box carries `caption`. Nothing when the text got there; otherwise why it could not be
// written (a full disk, a closed pipe), as the system says it, or empty when it does not say.
std::optional<std::string> ShowCommandLineAnswer(const std::string& caption,
                                                 const std::string& text, bool failure);
