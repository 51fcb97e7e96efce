#pragma once
// What Orca, the desktop's screen reader, says and shows, read from its debug log while it runs:
// each "SPEECH OUTPUT" line is an utterance and each "BRAILLE LINE" line what a braille display
// shows. Orca writes the log through a buffer and only when it exits, so the test runs a copy of
// Orca's launcher that writes it line by line (LineBufferedOrca).

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct OrcaLine {
  enum class Kind { Speech, Braille } kind;
  std::string text;
};

class OrcaLog {
 public:
  explicit OrcaLog(std::filesystem::path path) : path_(std::move(path)) {}

  // Every line so far, reading what Orca has added since the last call.
  const std::vector<OrcaLine>& Lines();
  // The first line at or after `from` of `kind` whose text satisfies `wanted`, once Orca has
  // written it within `timeout`; its position.
  std::optional<std::size_t> WaitFor(OrcaLine::Kind kind,
                                     const std::function<bool(const std::string&)>& wanted,
                                     std::size_t from, std::chrono::milliseconds timeout);
  // The utterances from `from` to `to`.
  std::vector<std::string> Speech(std::size_t from, std::size_t to);

 private:
  std::filesystem::path path_;
  std::size_t offset_ = 0;
  std::vector<OrcaLine> lines_;
};

// Writes to `copy` Orca's launcher (/usr/bin/orca) made to write its debug log line by line,
// under the process name "brisol-orca" and without looking for other Orcas (it runs on a bus
// of its own, and a real Orca of the same user would make it refuse to start). False when the
// launcher does not read as expected.
bool LineBufferedOrca(const std::filesystem::path& copy);
