/*
 * Gives tests a throwaway configuration directory, plain file helpers and, outside Windows, forked
 * children for code that needs another process or fewer rights. PrivateConfigDir saves the
 * environment, then points the configuration variable into a new temporary root; its destructor
 * undoes both. The environment belongs to the whole process, so children forked during its
 * lifetime inherit the redirected path. Children report back only through a pipe or their exit
 * status, since their memory is a copy.
 */
#include "tests/support/config_dir.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A new, empty directory of the test's own under the system's temporary directory.
std::string MakeTemporaryDirectory() {
#ifdef _WIN32
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (unsigned n = static_cast<unsigned>(std::rand());; ++n) {
    const std::filesystem::path path = base / ("brisol-test-" + std::to_string(n));
    // False means the name already exists, so the next number is tried: with 41 taken, 42 follows.
    if (std::filesystem::create_directory(path)) return path.string();
  }
#else
  std::string pattern = (std::filesystem::temp_directory_path() / "brisol-test-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
  return pattern;
#endif
}

}  // namespace

void SetEnvironment(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
  _putenv_s(name, value ? value->c_str() : "");
#else
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
#endif
}

PrivateConfigDir::PrivateConfigDir() {
  for (const char* name : {kConfigVariable, "HOME"}) {
    const char* value = std::getenv(name);
    // Copied before anything is set, because a later change may invalidate getenv's pointer;
    // nullopt keeps "unset" distinct from "set but empty".
    savedEnvironment_.emplace_back(
        name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  root_ = MakeTemporaryDirectory();
  configDir_ = root_ + "/config";
  SetEnvironment(kConfigVariable, configDir_);
}

PrivateConfigDir::~PrivateConfigDir() {
  for (const auto& [name, value] : savedEnvironment_) SetEnvironment(name.c_str(), value);
  std::error_code ignored;
  // A test may have taken away rights on the directory, and without them remove_all could not
  // empty it. A directory that was never created is just an ignored error.
  std::filesystem::permissions(configDir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

void PrivateConfigDir::WriteIni(const std::string& bytes) const {
  std::filesystem::create_directories(configDir_);
  WriteFileBytes(IniPath(), bytes);
}

std::optional<std::string> PrivateConfigDir::ReadIni() const {
  return ReadFileBytes(IniPath());
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file yields an empty string, not nullopt.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::vector<std::string> DirectoryEntries(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

#ifndef _WIN32
std::optional<int> RunInChild(const std::function<int()>& body, bool dropPrivileges) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // The group goes first: once the user is no longer root, setgid would be refused.
    if (dropPrivileges && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(1);
    }
    const int result = body();
    const bool sent = write(channel[1], &result, sizeof result) == sizeof result;
    _exit(sent ? 0 : 1);
  }
  // Without this the read below would never see end of file if the child died before writing.
  close(channel[1]);
  int result = 0;
  const bool received = child > 0 && read(channel[0], &result, sizeof result) == sizeof result;
  close(channel[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return result;
}

bool RunCopiesAtOnce(int copies, const std::function<bool(int copy)>& body, bool dropPrivileges) {
  int gate[2];
  if (pipe(gate) != 0) return false;
  std::vector<pid_t> children;
  for (int copy = 0; copy < copies; ++copy) {
    const pid_t child = fork();
    if (child < 0) break;
    if (child == 0) {
      close(gate[1]);
      if (dropPrivileges && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(2);
      char ignored = 0;
      // Nobody writes to the gate; read returns 0 once every write end is closed. With three
      // copies, the first waits until the parent and both later children, which inherited that
      // end, have closed theirs.
      while (read(gate[0], &ignored, 1) > 0) {
      }
      _exit(body(copy) ? 0 : 1);
    }
    children.push_back(child);
  }
  close(gate[0]);
  close(gate[1]);
  // A failed fork makes the result false, yet the children already started are still released and
  // waited for.
  bool all = children.size() == static_cast<std::size_t>(copies);
  for (const pid_t child : children) {
    int status = 0;
    // waitpid stands before `all` so that a failed copy doesn't stop the rest from being reaped.
    all =
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
  }
  return all;
}

void HandOverToNobody(const std::vector<std::string>& paths) {
  if (geteuid() != 0) return;
  for (const std::string& path : paths) ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
}
#endif
