#pragma once
// What a screen reader says and shows, read from the lines it writes to a file while it runs:
// Orca's debug log (orca_log.h), or what the Windows tests' reader client says it hears. Each
// line of the file is one utterance, one braille line, or nothing of either, as the reader's
// parser decides.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ReaderLine {
  enum class Kind { Speech, Braille } kind;
  std::string text;
};

class ReaderLog {
 public:
  using Parser = std::function<std::optional<ReaderLine>(const std::string& line)>;
  ReaderLog(std::filesystem::path path, Parser parse)
      : path_(std::move(path)), parse_(std::move(parse)) {}

  // Every line so far, reading what the reader has added since the last call.
  const std::vector<ReaderLine>& Lines();
  // The first line at or after `from` of `kind` whose text satisfies `wanted`, once the reader
  // has written it within `timeout`; its position.
  std::optional<std::size_t> WaitFor(ReaderLine::Kind kind,
                                     const std::function<bool(const std::string&)>& wanted,
                                     std::size_t from, std::chrono::milliseconds timeout);
  // The utterances from `from` to `to`.
  std::vector<std::string> Speech(std::size_t from, std::size_t to);

 private:
  std::filesystem::path path_;
  Parser parse_;
  std::size_t offset_ = 0;
  std::vector<ReaderLine> lines_;
};
