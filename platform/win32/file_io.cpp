/*
 * Reads a file whole up to a size limit, replaces one whole through a temporary file, and makes
 * missing folders. FileHandle holds the open files, so early returns close them. Replacing depends
 * on the order write, flush, close, move: the old file keeps its contents until the new one is
 * complete.
 */
#include "platform/win32/file_io.h"

#include <algorithm>
#include <utility>

#include "platform/win32/win32.h"

namespace {

// Closes the handle it holds when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  void Reset(HANDLE handle) {
    if (Valid()) CloseHandle(handle_);
    handle_ = handle;
  }
  // Closes now, reporting whether the system took the last writes.
  bool Close() {
    // The member is emptied first so the destructor does not close the same handle again.
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

std::size_t LastSeparator(const std::wstring& path) {
  return path.find_last_of(L"\\/");
}

}  // namespace

FileText ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileText result;
  // Others may read, write or replace the file meanwhile: another copy of the program may
  // save its level at the same moment.
  FileHandle file(CreateFileW(WideText(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    result.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                        ? FileReadStatus::kMissing
                        : FileReadStatus::kUnusable;
    return result;
  }
  // Failure is assumed from here on; only a read that reaches the end within the limit changes the
  // status and hands over the text.
  result.status = FileReadStatus::kUnusable;
  LARGE_INTEGER size{};
  if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size) ||
      size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    return result;
  }
  // The file may grow while it is read; one byte past the limit is enough to notice.
  const std::size_t limit = maxBytes + 1;
  // The spare byte lets the end be found without growing: a 10-byte file gets an 11-byte buffer,
  // one read fills 10 and the next gets 0. With maxBytes 10, a file grown to 11 bytes reaches the
  // limit and is refused below.
  std::string text(std::min(static_cast<std::size_t>(size.QuadPart) + 1, limit), '\0');
  std::size_t total = 0;
  while (total < limit) {
    if (total == text.size()) text.resize(std::min(text.size() * 2, limit));
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(text.size() - total, 1 << 20));
    if (!ReadFile(file.Get(), text.data() + total, want, &got, nullptr)) return result;
    if (got == 0) break;
    total += got;
  }
  if (total > maxBytes) return result;
  text.resize(total);
  result.status = FileReadStatus::kRead;
  result.text = std::move(text);
  return result;
}

bool IsReadOnlyFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Recurses to the parent first and creates on the way back. For "C:\a\b" with neither folder
// present, the call for "C:\a" stops at the colon and makes it, then "b" is made inside.
bool CreateFolders(const std::string& path) {
  const std::wstring wide = WideText(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const std::size_t separator = LastSeparator(wide);
  // A drive ("C:") or share root has no parent to make.
  if (separator != std::wstring::npos && separator > 0 && wide[separator - 1] != L':' &&
      !CreateFolders(NarrowText(wide.substr(0, separator)))) {
    return false;
  }
  // Another process may have made the folder since the check above, so "already exists" passes
  // too, once the attributes show a folder and not a file.
  if (CreateDirectoryW(wide.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) {
    const DWORD made = GetFileAttributesW(wide.c_str());
    return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }
  return false;
}

bool CreateParentFolder(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos || separator == 0 ||
         CreateFolders(path.substr(0, separator));
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
  const std::wstring target = WideText(path);
  if (target.empty()) return false;
  // A new file beside the old one, in the same folder, so the move never crosses volumes.
  std::wstring temporary;
  FileHandle file(INVALID_HANDLE_VALUE);
  for (unsigned attempt = 0; attempt < 100 && !file.Valid(); ++attempt) {
    temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64() + attempt) + L".tmp";
    file.Reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only a name already taken is worth another attempt, since the attempt number changes the
    // name; other errors, such as a missing folder, end at once.
    if (!file.Valid() && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (!file.Valid()) return false;
  bool written = true;
  while (written && !contents.empty()) {
    DWORD put = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1 << 20));
    // A write that takes no bytes counts as failure, or the loop might never end. Empty contents
    // skip the loop and leave an empty file.
    written = WriteFile(file.Get(), contents.data(), chunk, &put, nullptr) && put > 0;
    contents.remove_prefix(put);
  }
  written = written && FlushFileBuffers(file.Get());
  // Close stands first so that it runs even after a failed write: the file was opened without
  // sharing, so an open handle would block both the move and the delete.
  if (!file.Close() || !written ||
      !MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}
