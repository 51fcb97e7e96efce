/*
 * Follows a growing file from a remembered byte offset and collects the lines its parser accepts.
 * Lines does the reading; WaitFor and Speech call it first, so they work on fresh results, and
 * positions stay valid between calls because lines_ is only appended to.
 */
#include "reader_log.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

const std::vector<ReaderLine>& ReaderLog::Lines() {
  std::ifstream in(path_, std::ios::binary);
  // A file that cannot be opened counts as nothing new; earlier lines are still returned.
  if (!in) return lines_;
  in.seekg(static_cast<std::streamoff>(offset_));
  const std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A line the reader is still writing is read once it ends.
  const std::size_t end = added.rfind('\n');
  if (end == std::string::npos) return lines_;
  // For "ab\ncd" end is 2 and the offset moves by 3, leaving "cd" to be read again once its
  // newline arrives.
  offset_ += end + 1;
  std::istringstream text(added.substr(0, end));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::optional<ReaderLine> read = parse_(line)) lines_.push_back(std::move(*read));
  }
  return lines_;
}

std::optional<std::size_t> ReaderLog::WaitFor(ReaderLine::Kind kind,
                                              const std::function<bool(const std::string&)>& wanted,
                                              std::size_t from, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::vector<ReaderLine>& lines = Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].kind == kind && wanted(lines[i].text)) return i;
    // Checked after the search, so even a zero timeout looks once.
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::vector<std::string> ReaderLog::Speech(std::size_t from, std::size_t to) {
  std::vector<std::string> said;
  const std::vector<ReaderLine>& lines = Lines();
  for (std::size_t i = from; i < to && i < lines.size(); ++i)
    if (lines[i].kind == ReaderLine::Kind::Speech) said.push_back(lines[i].text);
  return said;
}
