#pragma once
// The application object: the process's main module, its name, its main window and the run
// of the message loop. It creates the QApplication when the process has none yet.

#include <memory>
#include <optional>
#include <string>

#include "frame_window.h"
#include "message_box.h"
#include "module.h"
#include "resource_bytes.h"
#include "response_table.h"

class QApplication;

// The standard exit command: closes the main window.
#define CM_APPEXIT 24310

// Makes Qt round the screen's scale factor to a whole number, so each logical pixel is a
// whole square of device pixels. Must run before the QApplication is constructed; the
// application object does it for the QApplication it creates.
void UseWholePixelScaling();

class TApplication : public TModule, public TEventHandler {
 public:
  // The application `name` on the resources embedded in the running executable; it becomes
  // the main module: `gModule` is set to it.
  explicit TApplication(const char* name, TModule*& gModule = ::Module);
  // The same on another resource image (tests give a damaged one).
  TApplication(const char* name, ResourceBytes image, std::string fileName,
               TModule*& gModule = ::Module);
  // Deletes the main window, then the QApplication if this object made it.
  ~TApplication() override;

  const std::string& GetName() const { return name_; }

  // Makes the main window; Run calls it once, when there is none yet. The base makes a
  // plain frame titled with the application's name.
  virtual void InitMainWindow();
  // Takes ownership of `window` and returns the previous main window, which the caller then
  // owns.
  TFrameWindow* SetMainWindow(TFrameWindow* window);
  TFrameWindow* GetMainWindow() const { return mainWindow_; }

  // Makes the main window, creates its elements (the frame's and its client's SetupWindow
  // run), shows it with nCmdShow and runs the message loop. Returns the loop's exit value.
  virtual int Run();

  // A message box owned by `owner`'s element (none: the box blocks the whole application),
  // captioned `caption` or, when that is null, the application's name.
  int MessageBox(TWindow* owner, const char* text, const char* caption = nullptr,
                 unsigned type = MB_OK) const;

  // Dispatches every message waiting, paint requests included, and returns when none is
  // left. A quit met there still ends the message loop.
  void PumpWaitingMessages();

  // Ends the run with `exitCode` when control is back in the message loop; asked for before
  // the loop has started, the loop ends as soon as it starts.
  void PostQuitMessage(int exitCode);

  // The state the main window is first shown with (SW_...).
  int nCmdShow = SW_SHOWDEFAULT;

  bool HandleCommand(unsigned id) override;
  bool HandleCommandEnable(TCommandEnabler& ce) override;

 protected:
  // CM_APPEXIT: closes the main window, as if its close button had been pressed.
  void CmExit();

 private:
  static const TResponseTable<TApplication> ResponseTable;

  void MakeQApplication();

  std::unique_ptr<QApplication> qtApplication_;
  std::string name_;
  TModule*& gModule_;
  TFrameWindow* mainWindow_ = nullptr;
  // The exit code of the last quit asked for, none while no quit was asked for.
  std::optional<int> quitCode_;
  bool looping_ = false;
};

// The process's application object, or null when there is none.
TApplication* GetApplicationObject();
