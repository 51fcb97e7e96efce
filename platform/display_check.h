#pragma once
// Whether the program can open a display at all, asked before the toolkit is started: the
// toolkit aborts the process when it finds none, with a message about reinstalling.

#include <string>

// Empty when a display can be opened, or when the toolkit is told to draw on none (the
// offscreen platform of the tests, for one); otherwise one line that says that no display
// could be opened and which variable was looked at.
std::string DisplayProblem();
