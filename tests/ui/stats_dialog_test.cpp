// The Statistics dialog: the run's counters of the board window and the file's totals, and
// Clear with either answer, on the null driver.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/null/null_display.h"
#include "res/resource.h"
#include "tests/support/config_dir.h"
#include "ui/brisol_window.h"
#include "ui/results_store.h"
#include "ui/stats_dialog.h"

namespace {

using Fields = std::array<std::string, 6>;  // controls 102 to 107
const Fields kAllZero = {"0", "0", "0", "0", "0", "0"};

// Each test gets a created board window without a parent, and every message box is answered by the
// fixture instead of a person. The answerer reads answer_ when a box opens, so a test can change
// the answer after SetUp.
class StatsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board_ = std::make_unique<TBrisolWindow>(nullptr);
    ASSERT_TRUE(board_->Create());
    SetMessageBoxAnswerer([this](const MessageBoxCall& call) {
      calls_.push_back(call);
      return answer_;
    });
  }
  // The answerer captures this fixture, so it is taken out before the fixture is destroyed. Left
  // in place, a later box would call into a dead object.
  void TearDown() override { SetMessageBoxAnswerer({}); }

  // What the run has counted: each result goes to the file and to the board's counter.
  void Count(const char* key, int TBrisolWindow::*counter, int times) {
    for (int i = 0; i < times; ++i) {
      AddResult(key);
      ++(board_.get()->*counter);
    }
  }

  static Fields FieldsOf(const TDialog& dialog) {
    Fields fields;
    // The six control ids must stay consecutive and in this order, because the id less the first
    // one is the index: 102 gives 0 and 107 gives 5. The run's three counts come first, then the
    // file's three totals.
    for (int id = IDC_SESSIONYOUWON; id <= IDC_TOTALIWON; ++id) {
      fields[static_cast<std::size_t>(id - IDC_SESSIONYOUWON)] =
          null_display::Title(dialog.GetDlgItem(id));
    }
    return fields;
  }

  // The fields of a dialog opened now on the board window.
  Fields Opened() {
    TStatsDialog dialog(board_.get(), IDD_STATISTICS);
    EXPECT_TRUE(dialog.Create());
    return FieldsOf(dialog);
  }

  // Declared before board_ so that it is destroyed after it: the board window's destructor still
  // calls WritePending.
  PrivateConfigDir home_;
  std::unique_ptr<TBrisolWindow> board_;
  std::vector<MessageBoxCall> calls_;
  int answer_ = IDYES;
};

}  // namespace

TEST_F(StatsDialogTest, WithoutAFileEveryFieldIsZero) {
  EXPECT_EQ(Opened(), kAllZero);
  // Opening the dialog only reads, so no file may appear.
  EXPECT_FALSE(home_.ReadIni());
}

TEST_F(StatsDialogTest, ShowsTheRunsCountsBesideTheFilesTotals) {
  home_.WriteIni("[Statistics]\nYouWon=10\nDrawn=2\nIWon=7\n");
  Count(kYouWon, &TBrisolWindow::SessionYouWon, 2);
  Count(kIWon, &TBrisolWindow::SessionIWon, 1);
  // The totals already include the run's results: 10 + 2 = 12 won, 2 drawn and 7 + 1 = 8 lost.
  EXPECT_EQ(Opened(), (Fields{"2", "0", "1", "12", "2", "8"}));
}

TEST_F(StatsDialogTest, ClearAnsweredNoChangesNothing) {
  home_.WriteIni("[Statistics]\nYouWon=10\nDrawn=2\nIWon=7\n");
  Count(kDrawn, &TBrisolWindow::SessionDrawn, 1);
  // Read after Count, so the text compared at the end already holds the counted draw.
  const std::optional<std::string> file = home_.ReadIni();
  answer_ = IDNO;
  TStatsDialog dialog(board_.get(), IDD_STATISTICS);
  ASSERT_TRUE(dialog.Create());
  const Fields before = FieldsOf(dialog);
  EXPECT_EQ(before, (Fields{"0", "1", "0", "10", "3", "7"}));
  dialog.HandleCommand(IDC_CLEAR);

  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].text, "Are you sure you want to clear the statistics?");
  EXPECT_EQ(calls_[0].caption, "Brisol");
  EXPECT_EQ(calls_[0].type, 0x24u);
  EXPECT_EQ(calls_[0].owner, dialog.GetHandle());
  EXPECT_EQ(FieldsOf(dialog), before);
  EXPECT_EQ(home_.ReadIni(), file);
  EXPECT_EQ(board_->SessionDrawn, 1);
}

TEST_F(StatsDialogTest, ClearAnsweredYesZeroesBothAndTheDialogStaysOpen) {
  home_.WriteIni("[Statistics]\nYouWon=10\nDrawn=2\nIWon=7\n");
  Count(kYouWon, &TBrisolWindow::SessionYouWon, 2);
  Count(kIWon, &TBrisolWindow::SessionIWon, 1);
  TStatsDialog dialog(board_.get(), IDD_STATISTICS);
  Fields afterClear;
  bool openAfterClear = false;
  // The Clear button of the running dialog, then OK.
  null_display::Post([&] {
    null_display::Press(dialog.GetHandle(), IDC_CLEAR);
    afterClear = FieldsOf(dialog);
    openAfterClear = null_display::Visible(dialog.GetHandle());
    null_display::Press(dialog.GetHandle(), IDOK);
  });
  // Execute returns only once the dialog has ended, so the steps are posted beforehand and run
  // inside it. What they captured can be checked only after this call.
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(afterClear, kAllZero);
  EXPECT_TRUE(openAfterClear);
  EXPECT_EQ(board_->SessionYouWon, 0);
  EXPECT_EQ(board_->SessionIWon, 0);
  // A missing file becomes an empty text, in which every find below fails.
  const std::string file = home_.ReadIni().value_or("");
  for (const char* entry : {"YouWon=0", "Drawn=0", "IWon=0"}) {
    EXPECT_NE(file.find(entry), std::string::npos) << entry << " in\n" << file;
  }
  // Opened again before the next result.
  EXPECT_EQ(Opened(), kAllZero);

  // The next result shows in both groups.
  Count(kDrawn, &TBrisolWindow::SessionDrawn, 1);
  // Both groups count up from the cleared zero, so one draw gives 1 and 1, not the old 2 + 1 = 3.
  EXPECT_EQ(Opened(), (Fields{"0", "1", "0", "0", "1", "0"}));
}

TEST_F(StatsDialogTest, UnderAnotherParentOnlyTheTotalsAreTouched) {
  home_.WriteIni("[Statistics]\nYouWon=10\nDrawn=2\nIWon=7\n");
  Count(kYouWon, &TBrisolWindow::SessionYouWon, 4);
  TWindow other(nullptr);
  ASSERT_TRUE(other.Create());
  TStatsDialog dialog(&other, IDD_STATISTICS);
  ASSERT_TRUE(dialog.Create());
  // The parent is no board window, so the run's fields stay 0 although board_ has counted 4. The
  // total still has them: 10 + 4 = 14.
  EXPECT_EQ(FieldsOf(dialog), (Fields{"0", "0", "0", "14", "2", "7"}));
  dialog.HandleCommand(IDC_CLEAR);
  EXPECT_EQ(FieldsOf(dialog), kAllZero);
  EXPECT_EQ(ReadResult(kYouWon), 0);
  // Clear reached the file but had no board window whose counters it could zero.
  EXPECT_EQ(board_->SessionYouWon, 4);
}
