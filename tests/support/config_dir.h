#pragma once
// A configuration directory of a test's own: XDG_CONFIG_HOME points into a fresh temporary
// directory (which does not exist yet, so the first write must create it), and the environment
// is put back afterwards. As a member, or through the fixture below.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the program looks for its profile file's directory.
#ifdef _WIN32
inline constexpr const char* kConfigVariable = "APPDATA";
#else
inline constexpr const char* kConfigVariable = "XDG_CONFIG_HOME";
#endif

class PrivateConfigDir {
 public:
  PrivateConfigDir();
  ~PrivateConfigDir();
  PrivateConfigDir(const PrivateConfigDir&) = delete;
  PrivateConfigDir& operator=(const PrivateConfigDir&) = delete;

  // The temporary directory that holds the configuration directory.
  const std::string& Root() const { return root_; }
  // $XDG_CONFIG_HOME, and the profile file's path in it.
  const std::string& ConfigDir() const { return configDir_; }
  // The path as the program makes it, with the system's separator.
#ifdef _WIN32
  std::string IniPath() const {
    return configDir_ + "\\BRISOL.INI";
  }
#else
  std::string IniPath() const {
    return configDir_ + "/BRISOL.INI";
  }
#endif

  // Writes `bytes` as the profile file, creating the configuration directory.
  void WriteIni(const std::string& bytes) const;
  // The profile file's bytes; nothing when there is no file.
  std::optional<std::string> ReadIni() const;

 private:
  std::string root_;
  std::string configDir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
};

class ConfigDirTest : public ::testing::Test {
 protected:
  void SetUp() override { config_.emplace(); }
  void TearDown() override { config_.reset(); }

  const std::string& Root() const { return config_->Root(); }
  const std::string& ConfigDir() const { return config_->ConfigDir(); }
  std::string IniPath() const { return config_->IniPath(); }
  void WriteIni(const std::string& bytes) const { config_->WriteIni(bytes); }
  std::optional<std::string> ReadIni() const { return config_->ReadIni(); }

 private:
  std::optional<PrivateConfigDir> config_;
};

// Sets or clears an environment variable; nullopt clears it.
void SetEnvironment(const char* name, const std::optional<std::string>& value);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The names in a directory, sorted, without "." and "..".
std::vector<std::string> DirectoryEntries(const std::string& path);

// Runs `body` in a forked child and returns the integer it returns, or nullopt when the child
// died. With dropPrivileges, a child running as root first becomes the unprivileged user
// `kNobody`, so that file permissions apply to it.
inline constexpr unsigned kNobody = 65534;
std::optional<int> RunInChild(const std::function<int()>& body, bool dropPrivileges);

// Runs `body` in `copies` forked children at once (each waits at a gate that opens once all are
// started), as copies of the game ending or playing together, and waits for them all. True when
// every one returned true; with dropPrivileges each runs as `kNobody` when the test is root.
bool RunCopiesAtOnce(int copies, const std::function<bool(int copy)>& body, bool dropPrivileges);

// Lets a child that drops to `kNobody` reach and own these files; nothing when not root.
void HandOverToNobody(const std::vector<std::string>& paths);
