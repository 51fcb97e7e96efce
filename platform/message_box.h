#pragma once
// Message boxes on Qt, with the types and answers of the system's message box. A box with an
// owner is modal to the owner's window; one without an owner blocks the whole application.

#include <functional>
#include <string>

class QWidget;

// Buttons and icons. The numbers are the system's, so they combine as the program writes them.
#define MB_OK 0x00u
#define MB_YESNO 0x04u
#define MB_ICONQUESTION 0x20u
#define MB_ICONEXCLAMATION 0x30u

// Answers.
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// Shows `text` under `caption` with the buttons and icon of `type` and returns the button
// pressed. A box with only OK gives IDOK however it is closed; a Yes/No box closed without a
// button gives IDNO.
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                   unsigned type);

// A box as it was asked for, for the scripted answerer of tests.
struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned type = 0;
  QWidget* owner = nullptr;
};
using MessageBoxAnswerer = std::function<int(const MessageBoxCall& call)>;

// Tests only: while an answerer is set, every box goes to it instead of the screen and its
// return value is the answer. An empty answerer puts the real boxes back.
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
