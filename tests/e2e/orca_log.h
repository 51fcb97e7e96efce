#pragma once
// What Orca, the desktop's screen reader, says and shows, read from its debug log while it runs:
// each "SPEECH OUTPUT" line is an utterance and each "BRAILLE LINE" line what a braille display
// shows. Orca writes the log through a buffer and only when it exits, so the test runs a copy of
// Orca's launcher that writes it line by line (LineBufferedOrca).

#include <filesystem>

#include "reader_log.h"

class OrcaLog : public ReaderLog {
 public:
  explicit OrcaLog(std::filesystem::path path);
};

// Writes to `copy` Orca's launcher (/usr/bin/orca) made to write its debug log line by line,
// under the process name "brisol-orca" and without looking for other Orcas (it runs on a bus
// of its own, and a real Orca of the same user would make it refuse to start). False when the
// launcher does not read as expected.
bool LineBufferedOrca(const std::filesystem::path& copy);
