// The profile's lock objects on Windows: a byte-range lock (LockFileEx) on the companion lock
// file, and a named mutex of that file's path, which nothing in the folder can stand in for. The
// system drops both when their holder's handle closes or its thread ends, a crashed holder's
// included.
#include "platform/profile_lock.h"

#include <cwctype>

#include "platform/core/profile_lock_file.h"
#include "platform/windows/file_io.h"
#include "platform/windows/system_headers.h"

namespace {

// The mutex's name: the lock file's full path, without regard to case, hashed (FNV-1a), so
// that every spelling of the path finds the same mutex and no name grows past the limit.
std::wstring MutexName(const std::string& lockPath) {
  const std::wstring path = WideText(lockPath);
  std::wstring full(32768, L'\0');
  const DWORD length =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  full.resize(length > 0 && length < full.size() ? length : 0);
  if (full.empty()) full = path;
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : full) {
    hash ^= static_cast<std::uint64_t>(std::towlower(c == L'/' ? L'\\' : c));
    hash *= 1099511628211ull;
  }
  wchar_t digits[17];
  for (int i = 15; i >= 0; --i, hash >>= 4) digits[i] = L"0123456789abcdef"[hash & 15];
  digits[16] = L'\0';
  return std::wstring(L"Local\\Brisol.profile.") + digits;
}

HANDLE HandleOf(LockObject object) {
  return reinterpret_cast<HANDLE>(object);
}

LockObject ObjectOf(HANDLE handle) {
  return reinterpret_cast<LockObject>(handle);
}

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  return LockPathBeside(path, "\\/");
}

// Opened for reading and writing, or only for reading when it may not be written (a lock needs
// either).
LockObject OpenLockFile(const std::string& lockPath) {
  const std::wstring path = WideText(lockPath);
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    file = CreateFileW(path.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) return kNoLockObject;
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return kNoLockObject;
  }
  return ObjectOf(file);
}

LockTry TryLockFile(LockObject file) {
  OVERLAPPED firstByte{};
  if (LockFileEx(HandleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &firstByte)) {
    return LockTry::kTaken;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION ? LockTry::kBusy : LockTry::kUnsupported;
}

// Closing the only handle of the lock file drops its lock.
void CloseLockFile(LockObject file, bool) {
  CloseHandle(HandleOf(file));
}

LockObject OpenFolderLock(const std::string& lockPath) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(lockPath).c_str());
  return mutex != nullptr ? ObjectOf(mutex) : kNoLockObject;
}

LockTry TryLockFolder(LockObject folder) {
  switch (WaitForSingleObject(HandleOf(folder), 0)) {
    case WAIT_OBJECT_0:
    // An abandoned mutex is owned all the same: its holder died while it held it.
    case WAIT_ABANDONED:
      return LockTry::kTaken;
    case WAIT_TIMEOUT:
      return LockTry::kBusy;
    default:
      return LockTry::kUnsupported;
  }
}

// The mutex is released by the thread that owns it, which is the one that took it.
void CloseFolderLock(LockObject folder, bool taken) {
  if (taken) ReleaseMutex(HandleOf(folder));
  CloseHandle(HandleOf(folder));
}
