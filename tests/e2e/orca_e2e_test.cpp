// The desktop's screen reader, Orca, reading the real brisol on a private X server and
// accessibility bus: what it says when the board gets the keyboard, when the focus cell moves
// and when a move is played by key, read from the "SPEECH OUTPUT" lines of its debug log.
// Speech goes to speech-dispatcher with a silent synthesizer: the log is what it was told.
// Orca writes its log through a buffer, so the log is read once Orca has ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>

#include "accessible_end_to_end.h"

namespace {

// Every utterance in Orca's debug log, in order: the lines "... SPEECH OUTPUT: 'text' {...}".
std::vector<std::string> Utterances(const std::filesystem::path& log) {
  std::vector<std::string> spoken;
  std::ifstream in(log);
  const std::regex utterance("SPEECH OUTPUT: '(.*)' ?\\{");
  std::smatch match;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, match, utterance)) spoken.push_back(match[1]);
  return spoken;
}

class OrcaEndToEnd : public AccessibleEndToEnd {
 protected:
  OrcaEndToEnd() : AccessibleEndToEnd("brisol-orca-e2e") {}

  void SetUp() override {
    AccessibleEndToEnd::SetUp();
    if (HasFatalFailure()) return;
    if (!RunCommand("command -v orca >/dev/null")) GTEST_SKIP() << "Orca is not installed";
    // Orca runs once per user and would not start beside another one.
    if (RunCommand("pgrep -u \"$(id -u)\" -x orca >/dev/null"))
      GTEST_SKIP() << "another Orca runs for this user";
    // speech-dispatcher, which Orca starts, with a synthesizer that says nothing, ending soon
    // after its last client.
    const std::filesystem::path config = bus_->Home() / ".config";
    const std::filesystem::path speechd = config / "speech-dispatcher";
    std::filesystem::create_directories(speechd / "modules");
    std::filesystem::create_directories(bus_->Home() / ".cache" / "speech-dispatcher" / "log");
    std::ofstream(speechd / "speechd.conf")
        << "Timeout 2\nAddModule \"silent\" \"sd_generic\" \"silent.conf\"\n"
           "DefaultModule silent\nLanguageDefaultModule \"en\" \"silent\"\n";
    std::ofstream(speechd / "modules" / "silent.conf")
        << "GenericExecuteSynth \"true\"\nAddVoice \"en\" \"MALE1\" \"en\"\n"
           "GenericLanguage \"en\" \"en\" \"utf-8\"\n";
    log_ = bus_->Home() / "orca.log";
    std::filesystem::remove(log_);
    orca_ = std::make_unique<ChildProcess>(
        "/usr/bin/orca", std::vector<std::string>{"XDG_CONFIG_HOME=" + config.string()},
        std::vector<std::string>{"--debug-file=" + log_.string(), "-d", "braille", "-d",
                                 "mouse-review"});
    ASSERT_TRUE(client_->Application(orca_->Pid(), 20s)) << "Orca did not start";
    client_->ClearEvents();
  }

  void TearDown() override {
    if (HasFailure()) {
      StopOrca();
      std::cout << "Orca said:\n";
      for (const std::string& u : Utterances(log_)) std::cout << "  " << u << "\n";
    }
    orca_.reset();
    GameEndToEnd::TearDown();
  }

  void StopOrca() {
    if (!orca_) return;
    orca_->Terminate();
    orca_->WaitForExit(20s);
  }

  // Lets Orca take in what the bus carried: the events that `done` waits for, then a moment.
  void LetOrcaHear(const std::function<bool(const BusEvent&)>& done) {
    EXPECT_TRUE(client_->WaitFor(
        [&] {
          const auto& events = client_->Events();
          return std::any_of(events.begin(), events.end(), done);
        },
        15s));
    client_->ClearEvents();
    client_->WaitFor([] { return false; }, 1500ms);
  }

  std::unique_ptr<ChildProcess> orca_;
  std::filesystem::path log_;
};

// Where `wanted` stands in `spoken` from `from` on; spoken.size() when it does not.
std::size_t Find(const std::vector<std::string>& spoken, std::size_t from,
                 const std::function<bool(const std::string&)>& wanted) {
  for (std::size_t i = from; i < spoken.size(); ++i)
    if (wanted(spoken[i])) return i;
  return spoken.size();
}

TEST_F(OrcaEndToEnd, SaysTheFocusCellAndAnnouncesAMovePlayedByKey) {
  ASSERT_NO_FATAL_FAILURE(Start());
  LetOrcaHear([](const BusEvent& e) { return e.type == "focus:" && e.role == "table cell"; });
  Keys("Left");
  LetOrcaHear(
      [](const BusEvent& e) { return e.type == "focus:" && e.name == "column 3, row 4: empty"; });
  Keys("space");
  LetOrcaHear([](const BusEvent& e) {
    return e.type == "object:state-changed:showing" && e.role == "notification";
  });
  StopOrca();

  const std::vector<std::string> spoken = Utterances(log_);
  // The frame, then the focus cell's row, the computer's opening ring among it; then the cell
  // to the left alone; then the move.
  const std::size_t frame = Find(spoken, 0, [](auto& u) { return u == "Brisol frame."; });
  const std::size_t ring =
      Find(spoken, frame, [](auto& u) { return u == "column 4, row 4: green ring."; });
  const std::size_t left =
      Find(spoken, ring, [](auto& u) { return u == "column 3, row 4: empty."; });
  const std::size_t move = Find(spoken, left, [](auto& u) {
    return u.rfind("notification You: column 3, row 4. Computer: column ", 0) == 0;
  });
  EXPECT_LT(frame, spoken.size()) << "the frame was not named";
  EXPECT_LT(ring, spoken.size()) << "the focus cell was not read";
  EXPECT_LT(left, spoken.size()) << "the cell to the left was not read";
  EXPECT_LT(move, spoken.size()) << "the move was not announced";

  std::cout << "Orca said:\n";
  for (const std::string& u : spoken) std::cout << "  " << u << "\n";
}

}  // namespace
