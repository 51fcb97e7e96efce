#pragma once
// Whether the program can open a display at all, asked before the toolkit is started: the
// toolkit aborts the process when it finds none, with a message about reinstalling.

#include <string>

// Empty when a display can be opened, or when the toolkit is told to draw on none (the
// offscreen platform of the tests, for one); otherwise why none can be, in a few words that
// follow "no display could be opened: " and name the variable that was looked at. Where the
// system offers more than one kind of display (X and Wayland), it also settles the one the
// toolkit opens.
std::string DisplayProblem();
