#include "platform/window_program.h"

#include <vector>

#include "platform/windows/system_headers.h"

namespace {

// The running executable's path, the path of the window program beside it: the same name
// with .exe.
std::wstring WindowProgramPath() {
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) {
      std::wstring path(buffer.data(), length);
      const std::size_t name = path.find_last_of(L"\\/") + 1;
      const std::size_t dot = path.rfind(L'.');
      return (dot == std::wstring::npos || dot < name ? path : path.substr(0, dot)) + L".exe";
    }
  }
  return {};
}

std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", length);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L'.' || message.back() == L' '))
    message.pop_back();
  return message.empty() ? "error " + std::to_string(error) : NarrowText(message);
}

}  // namespace

std::optional<std::string> StartWindowProgram() {
  const std::wstring program = WindowProgramPath();
  if (program.empty()) return SystemMessage(GetLastError());
  // The system may write into the command line it is given.
  std::wstring commandLine = GetCommandLineW();
  // The way it was asked to show, and no standard handles: the game keeps nothing of the
  // console's open (Wine would hand it the Unix ones), so a pipe this program writes to ends
  // when this program does.
  STARTUPINFOW asked{};
  asked.cb = sizeof asked;
  GetStartupInfoW(&asked);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = (asked.dwFlags & STARTF_USESHOWWINDOW) | STARTF_USESTDHANDLES;
  startup.wShowWindow = asked.wShowWindow;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started))
    return NarrowText(program) + ": " + SystemMessage(GetLastError());
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return std::nullopt;
}
