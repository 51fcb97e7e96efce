#pragma once
// Message boxes, with the types and answers of the system's message box (MB_..., ID... in
// windef.h). A box with an owner is modal to the owner's window; one without an owner blocks
// the whole application. Its text is shown as plain text, never as markup.

#include <functional>
#include <string>

#include "platform/native.h"
#include "platform/windef.h"

class TWindow;

// Shows `text` under `caption` with the buttons and icon of `type` and returns the button
// pressed. A box with only OK gives IDOK however it is closed; a Yes/No box, which Escape and
// the caption do not close, gives IDNO when it ends without an answer (the program quitting).
int ShowMessageBox(TWindow* owner, const std::string& text, const std::string& caption,
                   unsigned type);

// A box as it was asked for, for the scripted answerer of tests.
struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned type = 0;
  THandle owner = nullptr;
};
using MessageBoxAnswerer = std::function<int(const MessageBoxCall& call)>;

// Tests only: while an answerer is set, every box goes to it instead of the screen and its
// return value is the answer. An empty answerer puts the real boxes back.
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
