#pragma once
// Gives a frame the keyboard back when a box or a dialog it owned has closed. Not every window
// manager does it by itself: with none at all (a kiosk, a bare X server) the keyboard stays with
// the screen's root, and weston's X window manager gives it back only a second or two after
// the box's window has gone, once its own close animation is over.

class QWidget;

// Asks the window system to activate `frame` and gives `element`, a widget inside it, the
// keyboard focus, which it has as soon as the frame is active. An X window manager is asked
// through _NET_ACTIVE_WINDOW, as the application's own request; with no window manager the
// frame takes the input focus itself. A frame that is hidden or minimized is left as it is.
void ActivateFrame(QWidget& frame, QWidget* element);
