#pragma once
// The display going away under the program (the X server dies, an ssh -X link drops, Xwayland
// crashes): the toolkit's X11 plugin then says "The X11 connection broke" and calls exit(1)
// from inside its event handling. The program ends there, quietly: one line of its own instead
// of the toolkit's, status 1, and the exit handlers run (the results store keeps what it could
// not write), while the application object, whose display is gone, is never torn down (see the
// driver's end).

#include <string>

// Puts the program's line, which starts with `command`'s name, in place of the toolkit's
// message. Called once the toolkit starts.
void SayWhenTheDisplayGoes(const std::string& command);
