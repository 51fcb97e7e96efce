#pragma once
// How a desktop tells the program apart from others, for a window system that ties a program's
// windows to its entry in the desktop's menus: given to the application object, which hands it
// to the toolkit as it starts.

#include <string>

struct TProgramIdentity {
  // The command's name: the X window system's class of the program's windows (which a desktop
  // entry names as its StartupWMClass), and the start of its lines on the terminal.
  std::string command;
  // The name of its desktop entry without ".desktop": the app id of its windows on Wayland.
  std::string desktopEntry;
};
