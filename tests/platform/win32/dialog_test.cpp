// The program's dialogs through the system's dialog manager, on Wine's null display: each case
// looks at the dialog from a timer while Execute runs it modally, then ends it as a person would.
#include <fstream>
#include <functional>

#include "app_fixture.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/results_store.h"
#include "ui/stats_dialog.h"

namespace {

std::string ItemText(HWND dialog, int id) {
  wchar_t text[256] = L"";
  GetDlgItemTextW(dialog, id, text, 256);
  return NarrowText(text);
}

void Click(HWND dialog, int id) {
  SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

TEST_F(WindowsApp, StatisticsShowsTheFilesTotalsAndOkEndsItWithIdok) {
  std::ofstream(Ini()) << "[Statistics]\nYouWon=3\nDrawn=1\nIWon=12\n";
  board_->SessionIWon = 2;
  TStatsDialog dialog(board_, IDD_STATISTICS);
  std::string totals, session, title;
  const int result = WithDialog(
      [&](HWND hwnd) {
        totals = ItemText(hwnd, IDC_TOTALYOUWON) + ItemText(hwnd, IDC_TOTALDRAWN) + " " +
                 ItemText(hwnd, IDC_TOTALIWON);
        session = ItemText(hwnd, IDC_SESSIONYOUWON) + ItemText(hwnd, IDC_SESSIONIWON);
        wchar_t caption[32] = L"";
        GetWindowTextW(hwnd, caption, 32);
        title = NarrowText(caption);
        Click(hwnd, IDOK);
      },
      [&] { return dialog.Execute(); });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(title, "Statistics");
  EXPECT_EQ(totals, "31 12");
  EXPECT_EQ(session, "02");
  EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(WindowsApp, ClearAfterYesZeroesTheFileAndTheDialogStaysUntilEscape) {
  std::ofstream(Ini()) << "[Statistics]\nYouWon=3\nDrawn=1\nIWon=12\n";
  board_->SessionYouWon = 4;
  SetMessageBoxAnswerer([](const MessageBoxCall&) { return IDYES; });
  TStatsDialog dialog(board_, IDD_STATISTICS);
  std::string shown;
  const int result = WithDialog(
      [&](HWND hwnd) {
        Click(hwnd, IDC_CLEAR);
        shown = ItemText(hwnd, IDC_TOTALYOUWON) + ItemText(hwnd, IDC_TOTALIWON) +
                ItemText(hwnd, IDC_SESSIONYOUWON);
        // Escape comes to the dialog as IDCANCEL.
        PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      },
      [&] { return dialog.Execute(); });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(shown, "000");
  EXPECT_EQ(ReadResult(kIWon), 0);
  EXPECT_EQ(board_->SessionYouWon, 0);
}

TEST_F(WindowsApp, TheAboutBoxShowsTheVersionLineFromTheExecutablesOwnFile) {
  TAboutDlg dialog(app_->GetMainWindow(), IDD_ABOUT);
  std::string version, copyright;
  LRESULT defaultButton = 0;
  const int result = WithDialog(
      [&](HWND hwnd) {
        version = ItemText(hwnd, IDC_VERSION);
        copyright = ItemText(hwnd, IDC_COPYRIGHT);
        defaultButton = SendMessageW(hwnd, DM_GETDEFID, 0, 0);
        Click(hwnd, IDOK);
      },
      [&] { return dialog.Execute(); });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(version, "Brisol Version 1.0");
  EXPECT_EQ(copyright, "Copyright 1996 Quillmoor Software. All rights reserved.");
  EXPECT_EQ(LOWORD(defaultButton), IDOK);
  EXPECT_EQ(HIWORD(defaultButton), DC_HASDEFID);
}

// A dialog that Create made (hidden) is run by Execute all the same, and a template that is not
// there gives -1.
TEST_F(WindowsApp, CreateMakesTheDialogHiddenAndAMissingTemplateFails) {
  TStatsDialog dialog(board_, IDD_STATISTICS);
  ASSERT_TRUE(dialog.Create());
  EXPECT_FALSE(IsWindowVisible(HwndOf(dialog.GetHandle())));
  EXPECT_NE(dialog.GetDlgItem(IDC_CLEAR), nullptr);
  const int result =
      WithDialog([&](HWND hwnd) { Click(hwnd, IDOK); }, [&] { return dialog.Execute(); });
  EXPECT_EQ(result, IDOK);
  TDialog missing(board_, 4242);
  EXPECT_EQ(missing.Execute(), -1);
  EXPECT_FALSE(missing.Create());
}

}  // namespace
