/*
 * Turns Orca's debug log into ReaderLines and prepares a launcher that makes the log readable
 * during a run. ParseOrcaLine is handed to the ReaderLog base, which calls it for each finished
 * line; LineBufferedOrca stands apart from the class and patches the launcher's text.
 */
#include "orca_log.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace {

std::optional<ReaderLine> ParseOrcaLine(const std::string& line) {
  // Flat review's lines end in "'[{" rather than "' {".
  static const std::regex speech("SPEECH OUTPUT: '(.*)' ?\\[?\\{");
  static const std::regex braille("BRAILLE LINE:  '(.*)'$");
  std::smatch match;
  // The search is unanchored, so text before the marker is ignored; the greedy group keeps
  // apostrophes inside an utterance, as in "don't".
  if (std::regex_search(line, match, speech)) return ReaderLine{ReaderLine::Kind::Speech, match[1]};
  if (std::regex_search(line, match, braille))
    return ReaderLine{ReaderLine::Kind::Braille, match[1]};
  return std::nullopt;
}

}  // namespace

OrcaLog::OrcaLog(std::filesystem::path path) : ReaderLog(std::move(path), ParseOrcaLine) {}

bool LineBufferedOrca(const std::filesystem::path& copy) {
  std::ifstream in("/usr/bin/orca");
  std::string launcher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::pair<const char*, const char*> changes[] = {
      {"open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"},
      {"setProcessName('orca')", "setProcessName('brisol-orca')"},
      {"orcas = [int(p) for p in pids.split()]", "orcas = []"},
  };
  // A text that is not found ends the work before `copy` is written, so no half-patched launcher
  // is left.
  for (const auto& [from, to] : changes) {
    const std::size_t at = launcher.find(from);
    if (at == std::string::npos) return false;
    launcher.replace(at, std::string(from).size(), to);
  }
  std::ofstream(copy) << launcher;
  return chmod(copy.c_str(), 0755) == 0;
}
