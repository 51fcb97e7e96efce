#pragma once
// The application object: the process's main module, its name, its main window and the run
// of the message loop. It starts the window system's toolkit when the process has not yet.

#include <memory>
#include <string>

#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "platform/module.h"
#include "platform/program_identity.h"
#include "platform/response_table.h"
#include "platform/windef.h"

class TApplication : public TModule, public TEventHandler {
 public:
  // The application `name` on the resources embedded in the running executable; it becomes
  // the main module: `gModule` is set to it. The toolkit it starts knows the program by
  // `identity` (none: as the toolkit names it).
  explicit TApplication(const char* name, TModule*& gModule = ::Module,
                        const TProgramIdentity& identity = {});
  // The same on another resource image (tests give a damaged one).
  TApplication(const char* name, TResourceData image, std::string fileName,
               TModule*& gModule = ::Module, const TProgramIdentity& identity = {});
  // Deletes the main window, then the toolkit if this object started it.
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

  // Whether this object started the window system's toolkit.
  bool startedToolkit_ = false;
  std::string name_;
  TModule*& gModule_;
  TFrameWindow* mainWindow_ = nullptr;
};

// The process's application object (its main module), or null when there is none.
TApplication* GetApplicationObject();
