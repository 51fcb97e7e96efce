#pragma once
// Text from outside the program (an argument, a variable of the environment, a path, what a
// server said) put in a message for a terminal, so that it cannot send the terminal control
// characters or escape sequences.

#include <string>
#include <string_view>

// `text` with printable ASCII as it stands, a backslash after a backslash, and every other byte
// (control characters, escape sequences, any byte past ASCII) as \xHH.
std::string EscapedForTerminal(std::string_view text);

// The same between two `quote` characters, a quote inside after a backslash.
std::string QuotedForTerminal(std::string_view text, char quote);
