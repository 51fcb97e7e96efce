#pragma once
// A private D-Bus session with the accessibility bus (AT-SPI) on it, for the test programs that
// read brisol as a screen reader does. It gives the process, and so every program it starts,
// a HOME and runtime directory of its own (runs side by side would share the accessibility
// bus's address otherwise), the session's address, and asks Qt programs to appear on the bus.
// Start it after the X server: the bus announces itself on that display.

#include <sys/types.h>

#include <filesystem>

class AccessibilityBus {
 public:
  AccessibilityBus();
  // Stops the session and the services it started.
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;
  bool Running() const { return running_; }
  const std::filesystem::path& Home() const { return home_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
  std::filesystem::path dir_;
  std::filesystem::path home_;
};
