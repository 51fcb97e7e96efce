#pragma once
// The application object: named "Brisol", the process's main module. It makes the main frame
// with its style, icon, menu and accelerators, and handles the Help commands.

#include "platform/application.h"

// The program's name: its application object's, its main window's title and every box's
// caption.
inline constexpr char kApplicationName[] = "Brisol";

// How the desktop knows the program: its command, which is its windows' class on X (the desktop
// entry's StartupWMClass), and its desktop entry, res/linux/org.brisol.Brisol.desktop.
inline const TProgramIdentity kProgramIdentity{"brisol", "org.brisol.Brisol"};

class TApp : public TApplication {
 public:
  TApp();
  // The same on another resource image (tests give one without some resources).
  TApp(TResourceData image, std::string fileName);
  ~TApp() override;

  bool HandleCommand(unsigned id) override;
  bool HandleCommandEnable(TCommandEnabler& ce) override;

 protected:
  void InitMainWindow() override;

 private:
  static const TResponseTable<TApp> ResponseTable;

  void CmHowToPlay();
  void CmAbout();
};
