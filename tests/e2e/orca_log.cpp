/*
 * Follows Orca's debug log by polling: each query first parses the complete lines appended since
 * the last one into a list that only grows, so a position in it stays valid as a mark for later
 * searches. Speech and braille share that list and its numbering. Orca has to be started from the
 * patched launcher copy, or its lines come too late for the polling.
 */
#include "orca_log.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <thread>

const std::vector<OrcaLine>& OrcaLog::Lines() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return lines_;
  in.seekg(static_cast<std::streamoff>(offset_));
  const std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A line Orca is still writing is read once it ends.
  const std::size_t end = added.rfind('\n');
  if (end == std::string::npos) return lines_;
  // With "ab\ncd" added at offset 0, end is 2 and the offset becomes 3, so "cd" is read again with
  // its remainder.
  offset_ += end + 1;
  // Flat review's lines end in "'[{" rather than "' {".
  static const std::regex speech("SPEECH OUTPUT: '(.*)' ?\\[?\\{");
  // The greedy group runs to the line's last quote, so apostrophes inside the text are kept.
  static const std::regex braille("BRAILLE LINE:  '(.*)'$");
  std::istringstream text(added.substr(0, end));
  std::smatch match;
  for (std::string line; std::getline(text, line);) {
    if (std::regex_search(line, match, speech))
      lines_.push_back({OrcaLine::Kind::Speech, match[1]});
    else if (std::regex_search(line, match, braille))
      lines_.push_back({OrcaLine::Kind::Braille, match[1]});
  }
  return lines_;
}

std::optional<std::size_t> OrcaLog::WaitFor(OrcaLine::Kind kind,
                                            const std::function<bool(const std::string&)>& wanted,
                                            std::size_t from, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::vector<OrcaLine>& lines = Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].kind == kind && wanted(lines[i].text)) return i;
    // Checked after the scan, so even a zero timeout searches the log once.
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::vector<std::string> OrcaLog::Speech(std::size_t from, std::size_t to) {
  std::vector<std::string> said;
  const std::vector<OrcaLine>& lines = Lines();
  // Positions count braille lines too; a `to` past the end is cut to the list's size.
  for (std::size_t i = from; i < to && i < lines.size(); ++i)
    if (lines[i].kind == OrcaLine::Kind::Speech) said.push_back(lines[i].text);
  return said;
}

bool LineBufferedOrca(const std::filesystem::path& copy) {
  std::ifstream in("/usr/bin/orca");
  std::string launcher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::pair<const char*, const char*> changes[] = {
      {"open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"},
      {"setProcessName('orca')", "setProcessName('brisol-orca')"},
      {"orcas = [int(p) for p in pids.split()]", "orcas = []"},
  };
  for (const auto& [from, to] : changes) {
    const std::size_t at = launcher.find(from);
    // Fails before anything is written, so no half-changed launcher is left at `copy`.
    if (at == std::string::npos) return false;
    launcher.replace(at, std::string(from).size(), to);
  }
  std::ofstream(copy) << launcher;
  return chmod(copy.c_str(), 0755) == 0;
}
