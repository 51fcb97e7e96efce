#include "platform/posix/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace {

// Links followed before a chain counts as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

// What mkostemp replaces with random letters, and the letters it draws them from.
constexpr std::string_view kTemporarySuffix = "XXXXXX";
constexpr std::string_view kTemporaryLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A temporary file untouched for this long belongs to a write that died before its rename: a
// living one is written and renamed within moments.
constexpr std::time_t kStaleTemporarySeconds = 60;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Closes the descriptor it holds when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now, reporting whether the last writes reached the file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void SyncDirectory(const std::string& directory) {
  Descriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) fsync(dir.Get());
}

// The path that symbolic links starting at `path` lead to, following them one by one; `path`
// itself when it is no link. Empty for a loop of links.
std::string FollowSymlinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::vector<char> target(PATH_MAX);
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0) return current;
    if (static_cast<std::size_t>(length) >= target.size() || length == 0) return {};
    const std::string link(target.data(), static_cast<std::size_t>(length));
    current = link.front() == '/' ? link : DirectoryOf(current) + "/" + link;
  }
  return {};
}

// The template mkostemp turns into the name of a new file for replacing the file `base`.
std::string TemporaryNamePattern(const std::string& base) {
  return "." + base + "." + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name, const std::string& base) {
  const std::string prefix = "." + base + ".";
  return name.size() == prefix.size() + kTemporarySuffix.size() && name.starts_with(prefix) &&
         name.find_first_not_of(kTemporaryLetters, prefix.size()) == std::string_view::npos;
}

// Removes what writes that died before their rename left in `directory`: regular files of this
// user named exactly as ReplaceWholeFile names its new files for `base`, and older than a minute,
// so not the one another running copy is writing now. Nothing else is touched.
void RemoveStaleTemporaries(const std::string& directory, const std::string& base) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, base)) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
    if (info.st_mtime > now - kStaleTemporarySeconds) continue;
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

// Overwrites the regular file at `target` with `contents`, from the first byte that differs, and
// sets its length; whole_file.h says what that costs. The new length is reserved first, so a
// full disk refuses the write before any byte of the file changes.
bool WriteInPlace(const std::string& target, std::string_view contents) {
  Descriptor file(open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (file.Get() < 0) return false;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const auto oldSize = static_cast<std::size_t>(info.st_size);
  if (contents.size() > oldSize &&
      posix_fallocate(file.Get(), 0, static_cast<off_t>(contents.size())) != 0) {
    return false;
  }
  // The bytes that stay as they are need not be written again, and so cannot be torn.
  std::size_t same = 0;
  std::string old(std::min(oldSize, contents.size()), '\0');
  const ssize_t got = pread(file.Get(), old.data(), old.size(), 0);
  if (got > 0) {
    const auto length = static_cast<std::size_t>(got);
    while (same < length && old[same] == contents[same]) ++same;
  }
  const bool written = lseek(file.Get(), static_cast<off_t>(same), SEEK_SET) >= 0 &&
                       WriteAll(file.Get(), contents.substr(same)) &&
                       ftruncate(file.Get(), static_cast<off_t>(contents.size())) == 0 &&
                       fsync(file.Get()) == 0;
  return file.Close() && written;
}

}  // namespace

FileText ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileText result;
  // O_NONBLOCK keeps a FIFO put in the file's place from blocking the open; it is refused below.
  Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.Get() < 0) {
    result.status = errno == ENOENT ? FileReadStatus::kMissing : FileReadStatus::kUnusable;
    return result;
  }
  result.status = FileReadStatus::kUnusable;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
  result.status = FileReadStatus::kTooLarge;
  if (static_cast<std::size_t>(info.st_size) > maxBytes) return result;
  // The file may grow while it is read; one byte past the limit is enough to notice.
  const std::size_t limit = maxBytes + 1;
  std::string text(std::min(static_cast<std::size_t>(info.st_size) + 1, limit), '\0');
  std::size_t total = 0;
  while (total < limit) {
    if (total == text.size()) text.resize(std::min(text.size() * 2, limit));
    const ssize_t got = read(file.Get(), text.data() + total, text.size() - total);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = FileReadStatus::kUnusable;
      return result;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  if (total > maxBytes) return result;
  text.resize(total);
  result.status = FileReadStatus::kRead;
  result.text = std::move(text);
  return result;
}

bool CreateDirectories(const std::string& path) {
  // No call that takes a path can reach a folder this deep.
  if (path.size() >= PATH_MAX) return false;
  // The missing folders, deepest first, found by walking up; then made from the top down. A
  // loop, not a recursion: a path may have thousands of parts.
  std::vector<std::string> missing;
  std::string current = path;
  struct stat info {};
  bool found = false;
  for (;;) {
    if (stat(current.c_str(), &info) == 0) {
      found = true;
      break;
    }
    missing.push_back(current);
    std::string parent = DirectoryOf(current);
    if (parent == current) break;
    current = std::move(parent);
  }
  if (found && !S_ISDIR(info.st_mode)) return false;
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsReadOnlyFile(const std::string& path) {
  return access(path.c_str(), W_OK) != 0;
}

bool CreateParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 || CreateDirectories(path.substr(0, slash));
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
  const std::string target = FollowSymlinks(path);
  if (target.empty()) return false;
  const std::string directory = DirectoryOf(target);
  const std::string base = BaseNameOf(target);
  RemoveStaleTemporaries(directory, base);
  std::string temporary = directory + "/" + TemporaryNamePattern(base);
  Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) {
    return (errno == EACCES || errno == EPERM) && WriteInPlace(target, contents);
  }
  struct stat old {};
  const bool keepMode = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // On a shared profile the file keeps its owner where the system lets us give it (root) and
  // its group where we are a member, so the others may still write it.
  if (keepMode && fchown(file.Get(), old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int ignored = fchown(file.Get(), static_cast<uid_t>(-1), old.st_gid);
  }
  const bool written = (!keepMode || fchmod(file.Get(), old.st_mode & 0777) == 0) &&
                       WriteAll(file.Get(), contents) && fsync(file.Get()) == 0;
  if (!file.Close() || !written || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(directory);
  return true;
}

NewFile CreateNewFile(const std::string& path, std::string_view contents) {
  Descriptor file(
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600));
  if (file.Get() < 0) return errno == EEXIST ? NewFile::kExists : NewFile::kFailed;
  const bool written = WriteAll(file.Get(), contents) && fsync(file.Get()) == 0;
  if (!file.Close() || !written) {
    unlink(path.c_str());
    return NewFile::kFailed;
  }
  SyncDirectory(DirectoryOf(path));
  return NewFile::kMade;
}

bool RemoveFile(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool IsOlderThan(const std::string& path, std::chrono::seconds age) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && info.st_mtime + age.count() <= std::time(nullptr);
}

std::vector<std::string> FilesStartingWith(const std::string& pathPrefix) {
  std::vector<std::string> files;
  const std::size_t slash = pathPrefix.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : pathPrefix.substr(0, slash + 1);
  const std::string_view namePrefix = std::string_view(pathPrefix).substr(folder.size());
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return files;
  while (const dirent* entry = readdir(dir)) {
    if (!std::string_view(entry->d_name).starts_with(namePrefix)) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode)) files.push_back(folder + entry->d_name);
  }
  closedir(dir);
  std::sort(files.begin(), files.end());
  return files;
}
