#pragma once
// The screen reader client following the game as a reader that speaks what events tell does:
//   listen SECONDS
// hooks the game's focus and alert events for that long and says, a line each as it hears them,
//   focus column 3, row 5: empty      the object that took the focus, by its name
//   alert You: 3 5. Computer: 4 4.    an alert's object (the board's announcer, a box's text)
//   dialog Statistics: This session.  a dialog the focus enters, by its name and description
// and
//   walk TITLE
// reads the controls of the top-level window titled TITLE in the order the system lists them,
//   control text Brisol Version 1.0   each by its role and name
// Both return 1 when there is nothing to read.

int Listen(int seconds);
int Walk(const char* title);
