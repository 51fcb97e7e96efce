#include "platform/windows/file_io.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/windows/system_headers.h"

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
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

bool WriteAllTo(HANDLE file, std::string_view contents) {
  while (!contents.empty()) {
    DWORD put = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1 << 20));
    if (!WriteFile(file, contents.data(), chunk, &put, nullptr) || put == 0) return false;
    contents.remove_prefix(put);
  }
  return true;
}

// The longest path the wide file functions take.
constexpr std::size_t kLongestPath = 32767;

// A new file untouched for this long belongs to a write that died before its move: a living one
// is written and moved within moments.
constexpr ULONGLONG kStaleTemporaryTicks = 60ull * 10'000'000;  // 100 ns ticks

std::size_t LastSeparator(const std::wstring& path) {
  return path.find_last_of(L"\\/");
}

// The name ReplaceWholeFile gives the new file for `target`: beside it, NAME.<process>-<tick>.tmp.
std::wstring TemporaryName(const std::wstring& target, ULONGLONG tick) {
  return target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(tick) +
         L".tmp";
}

// Whether `name` is one ReplaceWholeFile gives new files for the file `base`.
bool IsTemporaryName(const std::wstring& name, const std::wstring& base) {
  const std::wstring prefix = base + L".";
  const std::wstring suffix = L".tmp";
  if (name.size() <= prefix.size() + suffix.size() ||
      _wcsnicmp(name.c_str(), prefix.c_str(), prefix.size()) != 0 ||
      _wcsicmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) != 0) {
    return false;
  }
  const std::wstring middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const std::size_t dash = middle.find(L'-');
  return dash != std::wstring::npos && dash > 0 && dash + 1 < middle.size() &&
         middle.find_first_not_of(L"0123456789-") == std::wstring::npos &&
         middle.find(L'-', dash + 1) == std::wstring::npos;
}

// Removes what writes that died before their move left beside `target`: files named exactly as
// ReplaceWholeFile names its new files, not written for a minute, so not the one another
// running copy is writing now. Nothing else is touched.
void RemoveStaleTemporaries(const std::wstring& target) {
  const std::size_t separator = LastSeparator(target);
  const std::wstring folder =
      separator == std::wstring::npos ? L"" : target.substr(0, separator + 1);
  const std::wstring base = separator == std::wstring::npos ? target : target.substr(separator + 1);
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((target + L".*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME nowTime{};
  GetSystemTimeAsFileTime(&nowTime);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !IsTemporaryName(found.cFileName, base) ||
        ticks(found.ftLastWriteTime) + kStaleTemporaryTicks > ticks(nowTime)) {
      continue;
    }
    DeleteFileW((folder + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// The file a link at `path` leads to, `path` itself when it is no link or names nothing yet.
std::wstring FinalPath(const std::wstring& path) {
  FileHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.Valid()) return path;
  std::wstring final(kLongestPath, L'\0');
  const DWORD length =
      GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()), 0);
  if (length == 0 || length >= final.size()) return path;
  final.resize(length);
  return final;
}

// Gives the new file `temporary` the attributes and the access rights (its DACL) of the file at
// `target`, when there is one. False only when the attributes cannot be set; rights the system
// does not let us read or set stay as the folder gives them.
bool TakeOver(const std::wstring& target, const std::wstring& temporary) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  constexpr DWORD kSettable = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  DWORD needed = 0;
  GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  if (needed > 0) {
    std::vector<unsigned char> descriptor(needed);
    if (GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), needed,
                         &needed)) {
      SetFileSecurityW(temporary.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
    }
  }
  return (attributes & kSettable) == 0 ||
         SetFileAttributesW(temporary.c_str(), attributes & kSettable) != FALSE;
}

// Overwrites the file at `target` with `contents`, from the first byte that differs, and sets
// its length; whole_file.h says what that costs. The new length is reserved first, so a full disk
// refuses the write before any byte of the file changes.
bool WriteInPlace(const std::wstring& target, std::string_view contents) {
  FileHandle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK ||
      !GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0) {
    return false;
  }
  const auto oldSize = static_cast<std::size_t>(size.QuadPart);
  const auto MoveTo = [&file](std::size_t offset) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file.Get(), at, nullptr, FILE_BEGIN) != FALSE;
  };
  if (contents.size() > oldSize && !(MoveTo(contents.size()) && SetEndOfFile(file.Get()))) {
    return false;
  }
  // The bytes that stay as they are need not be written again, and so cannot be torn.
  std::string old(std::min(oldSize, contents.size()), '\0');
  DWORD got = 0;
  std::size_t same = 0;
  if (MoveTo(0) &&
      ReadFile(file.Get(), old.data(), static_cast<DWORD>(old.size()), &got, nullptr)) {
    while (same < got && old[same] == contents[same]) ++same;
  }
  const bool written = MoveTo(same) && WriteAllTo(file.Get(), contents.substr(same)) &&
                       MoveTo(contents.size()) && SetEndOfFile(file.Get()) &&
                       FlushFileBuffers(file.Get());
  return file.Close() && written;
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
  result.status = FileReadStatus::kUnusable;
  LARGE_INTEGER size{};
  if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size) ||
      size.QuadPart < 0) {
    return result;
  }
  result.status = FileReadStatus::kTooLarge;
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) return result;
  // The file may grow while it is read; one byte past the limit is enough to notice.
  const std::size_t limit = maxBytes + 1;
  std::string text(std::min(static_cast<std::size_t>(size.QuadPart) + 1, limit), '\0');
  std::size_t total = 0;
  while (total < limit) {
    if (total == text.size()) text.resize(std::min(text.size() * 2, limit));
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(text.size() - total, 1 << 20));
    if (!ReadFile(file.Get(), text.data() + total, want, &got, nullptr)) {
      result.status = FileReadStatus::kUnusable;
      return result;
    }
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

bool CreateFolders(const std::string& path) {
  const std::wstring wide = WideText(path);
  // No call that takes a path reaches a folder this deep; none is made on the way.
  if (wide.size() >= (wide.starts_with(L"\\\\?\\") ? kLongestPath : MAX_PATH)) return false;
  // The missing folders, deepest first, found by walking up; then made from the top down. A
  // loop, not a recursion: a path may have thousands of parts.
  std::vector<std::wstring> missing;
  std::wstring current = wide;
  for (;;) {
    const DWORD attributes = GetFileAttributesW(current.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
      break;
    }
    missing.push_back(current);
    const std::size_t separator = LastSeparator(current);
    // A drive ("C:") or share root has no parent to make.
    if (separator == std::wstring::npos || separator == 0 || current[separator - 1] == L':') break;
    current.resize(separator);
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (!CreateDirectoryW(folder->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  const DWORD made = GetFileAttributesW(wide.c_str());
  return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateParentFolder(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos || separator == 0 ||
         CreateFolders(path.substr(0, separator));
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
  if (path.empty()) return false;
  // A link is followed, so that the link stays and the file it names is replaced.
  const std::wstring target = FinalPath(WideText(path));
  RemoveStaleTemporaries(target);
  // A new file beside the old one, in the same folder, so the move never crosses volumes.
  std::wstring temporary;
  FileHandle file(INVALID_HANDLE_VALUE);
  for (unsigned attempt = 0; attempt < 100 && !file.Valid(); ++attempt) {
    temporary = TemporaryName(target, GetTickCount64() + attempt);
    file.Reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid() && GetLastError() == ERROR_ACCESS_DENIED) {
      return WriteInPlace(target, contents);
    }
    if (!file.Valid() && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (!file.Valid()) return false;
  const bool written = WriteAllTo(file.Get(), contents) && FlushFileBuffers(file.Get());
  // The new file takes the old one's attributes and access rights before it is moved into its
  // place in one step. (ReplaceFileW would keep them itself, but it is no one step: Wine's moves
  // the old file aside first, and a copy killed in between leaves no file, so the totals start
  // again from nothing.)
  const bool moved = file.Close() && written && TakeOver(target, temporary) &&
                     MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!moved) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

NewFile CreateNewFile(const std::string& path, std::string_view contents) {
  const std::wstring wide = WideText(path);
  FileHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::kExists
                                                                       : NewFile::kFailed;
  }
  const bool written = WriteAllTo(file.Get(), contents) && FlushFileBuffers(file.Get());
  if (!file.Close() || !written) {
    DeleteFileW(wide.c_str());
    return NewFile::kFailed;
  }
  return NewFile::kMade;
}

bool RemoveFile(const std::string& path) {
  if (DeleteFileW(WideText(path).c_str())) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool IsOlderThan(const std::string& path, std::chrono::seconds age) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(WideText(path).c_str(), GetFileExInfoStandard, &data)) return false;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return ticks(data.ftLastWriteTime) + static_cast<ULONGLONG>(age.count()) * 10'000'000 <=
         ticks(now);
}

std::vector<std::string> FilesStartingWith(const std::string& pathPrefix) {
  std::vector<std::string> files;
  const std::size_t separator = pathPrefix.find_last_of("\\/");
  const std::string folder =
      separator == std::string::npos ? std::string() : pathPrefix.substr(0, separator + 1);
  const std::string_view namePrefix = std::string_view(pathPrefix).substr(folder.size());
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(WideText(folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
      continue;
    const std::string name = NarrowText(found.cFileName);
    if (name.starts_with(namePrefix)) files.push_back(folder + name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(files.begin(), files.end());
  return files;
}
