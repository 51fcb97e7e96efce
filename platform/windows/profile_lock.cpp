// The profile's locks on Windows: a byte-range lock (LockFileEx) on the companion lock file,
// and a named mutex of that file's path, which nothing in the folder can stand in for. The
// system drops both when their holder's handle closes or its thread ends, a crashed holder's
// included.
#include "platform/profile_lock.h"

#include <cwctype>
#include <thread>

#include "platform/core/profile_lock_file.h"
#include "platform/windows/file_io.h"
#include "platform/windows/system_headers.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a lock file locked by another is tried again while it is waited for.
constexpr std::chrono::milliseconds kRetryInterval{5};

// The lock file, opened for reading and writing, or only for reading when it may not be written
// (a lock needs either). INVALID_HANDLE_VALUE when it cannot be opened or is no file on a disk.
HANDLE OpenLockFile(const std::string& lockPath) {
  const std::wstring path = WideText(lockPath);
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    file = CreateFileW(path.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file != INVALID_HANDLE_VALUE && GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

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

DWORD MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
}

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  return LockPathBeside(path, "\\/");
}

LockOutcome TakeLockFiles(const std::string& lockPath, std::chrono::milliseconds wait,
                          HeldLockFiles& held) {
  held = {};
  if (!CreateParentFolder(lockPath)) return LockOutcome::kNoFolder;
  const Clock::time_point deadline = Clock::now() + wait;
  bool busy = false;
  HANDLE file = OpenLockFile(lockPath);
  while (file != INVALID_HANDLE_VALUE) {
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      held.file = reinterpret_cast<std::intptr_t>(file);
      break;
    }
    if (GetLastError() != ERROR_LOCK_VIOLATION || Clock::now() >= deadline) {
      busy = GetLastError() == ERROR_LOCK_VIOLATION;
      CloseHandle(file);
      break;
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
  if (!busy) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(lockPath).c_str());
    if (mutex != nullptr) {
      const DWORD waited = WaitForSingleObject(mutex, MillisecondsUntil(deadline));
      // An abandoned mutex is owned all the same: its holder died while it held it.
      if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        held.folder = reinterpret_cast<std::intptr_t>(mutex);
      } else {
        busy = waited == WAIT_TIMEOUT;
        CloseHandle(mutex);
      }
    }
  }
  if (busy) {
    DropLockFiles(held);
    held = {};
    return LockOutcome::kBusy;
  }
  return held.file != -1 || held.folder != -1 ? LockOutcome::kHeld : LockOutcome::kUnavailable;
}

// Closing the only handle of the lock file drops its lock; the mutex is released by the thread
// that owns it, which is the one that took it.
void DropLockFiles(const HeldLockFiles& held) {
  if (held.file != -1) CloseHandle(reinterpret_cast<HANDLE>(held.file));
  if (held.folder != -1) {
    ReleaseMutex(reinterpret_cast<HANDLE>(held.folder));
    CloseHandle(reinterpret_cast<HANDLE>(held.folder));
  }
}
