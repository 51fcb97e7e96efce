#pragma once
// What the window layer keeps of a dialog: where its layout comes from (its template, or what a
// message box says), the controls it built for a driver without a dialog manager, and its modal
// run while Execute runs it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dialog.h"
#include "platform/windowing/dialog_layout.h"
#include "platform/windowing/dialog_manager.h"
#include "platform/windowing/modality.h"

struct TDialog::TBuilt {
  // The dialog's layout, none when it cannot be made; a dialog's comes from its template.
  std::function<std::optional<TDialogLayout>()> layout;
  // Whether a system's own dialog manager may make it (not a message box's).
  bool fromTemplate = true;
  // What the run answers when it ends without an answer of its own.
  int unanswered = IDCANCEL;

  // The template while the window is made and run.
  std::vector<std::uint8_t> bytes;
  std::optional<DialogTemplate> parsed;
  // The window layer's controls and keys, for a dialog it built; whether its caption closes it.
  std::unique_ptr<TDialogManager> manager;
  bool closable = true;
  // The modal run, while Execute runs the dialog, and the value that ended it.
  TModalRun* run = nullptr;
  bool running = false;
  int result = IDCANCEL;
};
