#pragma once
// Dialogs built from the plain dialog templates of a module. The object exists first; Create
// (or Execute) reads the template, builds the dialog window with every control of it, and
// runs SetupWindow, in which child objects such as TStatic take over the template's controls
// of their ids. Execute runs the dialog modally, blocking its parent's window, and destroys its
// window when the run ends. The keys are those of the system's dialogs: Tab and Shift+Tab, the
// arrow keys within a group of controls, Enter for the default button (OK when there is none),
// Escape for Cancel, and the mnemonics of buttons and texts.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/message_box.h"
#include "platform/windef.h"
#include "platform/window.h"

class TDialog : public TWindow {
 public:
  // The dialog of template `resId` in `module`, or in the application's module when that is
  // null, owned by `parent` while the object lives (none: a dialog of the whole application).
  TDialog(TWindow* parent, unsigned resId, TModule* module = nullptr);
  ~TDialog() override;

  bool IsTopLevel() const override { return true; }

  // Reads the template and creates the window with its controls, then runs SetupWindow; the
  // window stays hidden until Execute runs it. False when the template cannot be read or the
  // parent has no window.
  bool Create() override;

  // Creates the window, runs the dialog modally and returns the value that ended the run:
  // IDOK from the OK button, IDCANCEL from Cancel, Escape or the close button. -1 when the
  // template cannot be read. The window is gone again when Execute returns.
  virtual int Execute();

  // Ends a modal run with `retVal`; outside a run, destroys the window and its controls.
  void Destroy(int retVal = IDCANCEL) override;
  // Ends the dialog with `retVal` if CanClose agrees.
  virtual void CloseWindow(int retVal);

  // The element of the template's control `childId`; null when there is none (yet).
  THandle GetDlgItem(int childId) const;
  // Sets control `childId`'s text to `value` in decimal, read as signed when `isSigned`.
  void SetDlgItemInt(int childId, unsigned value, bool isSigned = true) const;

  bool HandleCommand(unsigned id) override;

  // What the window layer keeps of the dialog it builds: its layout, controls and modal run.
  struct TBuilt;

 protected:
  // IDOK: closes the dialog with IDOK, if it may close.
  void CmOk();
  // IDCANCEL: closes the dialog with IDCANCEL.
  void CmCancel();

  // The dialog's element, made from the template.
  THandle CreateHandle(THandle parent) override;
  THandle KeyboardElement() const override;

  TBuilt& Built() const { return *built_; }

 private:
  static const TResponseTable<TDialog> ResponseTable;

  unsigned resId_;
  std::unique_ptr<TBuilt> built_;
};
