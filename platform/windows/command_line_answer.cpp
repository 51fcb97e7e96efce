// A Windows program has no console of its own. Its answer goes, in this order, to a standard
// handle the starting program redirected (`brisol /? > help.txt`, `brisol /? | more`), to the
// console of the program that started it (a Command Prompt), and otherwise, as when it was
// started from Explorer or a shortcut, into a message box. Output redirected that cannot be
// written (a full disk, a closed pipe) is a failure, as on Linux: a script reads that output,
// and no box is put up for it to wait on.
#include "platform/command_line_answer.h"

#include "platform/windows/system_headers.h"

namespace {

// Windows' text files end their lines with CR LF; a console starts a new line at a LF alone.
std::string WithCrLf(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

bool WriteConsoleText(HANDLE console, const std::string& text) {
  const std::wstring wide = WideText(text);
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
         written == wide.size();
}

// Whether the starting program gave the standard handle somewhere to go.
bool IsRedirected(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A file or a pipe takes the text as the program holds it, UTF-8; a console as its own
// characters.
bool WriteRedirected(HANDLE handle, const std::string& text) {
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return WriteConsoleText(handle, text);
  const std::string bytes = WithCrLf(text);
  DWORD written = 0;
  return WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool WriteToParentConsole(const std::string& text) {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  const bool written = console != INVALID_HANDLE_VALUE && WriteConsoleText(console, text);
  if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
  FreeConsole();
  return written;
}

// Why the last call failed, as the system says it, on one line.
std::string LastErrorText() {
  const DWORD error = GetLastError();
  if (error == ERROR_SUCCESS) return {};
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text = length > 0 && message ? NarrowText(std::wstring_view(message, length)) : "";
  if (message) LocalFree(message);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

}  // namespace

TCommandLineStyle SystemCommandLineStyle() {
  return TCommandLineStyle::Windows;
}

// The message box is the last place the text can go, and it always gets there.
std::optional<std::string> ShowCommandLineAnswer(const std::string& caption,
                                                 const std::string& text, bool failure) {
  const HANDLE output = GetStdHandle(failure ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (IsRedirected(output)) {
    if (WriteRedirected(output, text)) return std::nullopt;
    return LastErrorText();
  }
  if (WriteToParentConsole(text)) return std::nullopt;
  std::string shown = text;
  while (!shown.empty() && shown.back() == '\n') shown.pop_back();
  MessageBoxW(nullptr, WideText(shown).c_str(), WideText(caption).c_str(),
              MB_OK | (failure ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
  return std::nullopt;
}
