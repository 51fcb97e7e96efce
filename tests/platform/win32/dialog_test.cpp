// The program's dialogs through the system's dialog manager, on Wine's null display: each case
// looks at the dialog from a timer while Execute runs it modally, then ends it as a person would.
#include <fstream>
#include <functional>
#include <vector>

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

// Where a dialog and its controls stand, within the dialog's client area, and its text's font.
struct DialogGeometry {
  RECT client{};
  RECT ok{};                   // the OK button
  std::vector<RECT> controls;  // in the order the dialog holds them
  LONG fontHeight = 0;
  bool operator==(const DialogGeometry& other) const {
    const auto same = [](const RECT& a, const RECT& b) {
      return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    if (!same(client, other.client) || !same(ok, other.ok) ||
        controls.size() != other.controls.size())
      return false;
    for (std::size_t i = 0; i < controls.size(); ++i)
      if (!same(controls[i], other.controls[i])) return false;
    return fontHeight == other.fontHeight;
  }
};

DialogGeometry GeometryOf(HWND dialog) {
  DialogGeometry geometry;
  GetClientRect(dialog, &geometry.client);
  const auto placeOf = [dialog](HWND control) {
    RECT at{};
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&at), 2);
    return at;
  };
  geometry.ok = placeOf(GetDlgItem(dialog, IDOK));
  for (HWND control = GetWindow(dialog, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT))
    geometry.controls.push_back(placeOf(control));
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(dialog, IDOK), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  geometry.fontHeight = font.lfHeight;
  return geometry;
}

// The same at `scale` times the size.
DialogGeometry Times(DialogGeometry geometry, int scale) {
  const auto times = [scale](RECT& rect) {
    rect = {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
  };
  times(geometry.client);
  times(geometry.ok);
  for (RECT& rect : geometry.controls) times(rect);
  geometry.fontHeight *= scale;
  return geometry;
}

// A dialog is scaled as the board is: over a frame drawn at 96 dpi it stands as the dialog
// manager lays its template out there, in a scalable face of its template's font; over a frame
// drawn at twice the size (a screen of 192 dpi) every rectangle and the font are twice those,
// the layout kept.
TEST_F(WindowsApp, DialogsAreScaledByTheFramesWholeFactor) {
  // The dialog's geometry, and the dialog manager's own layout of its whole and its OK button
  // (x, y, width and height, from its base units), and its font's face.
  RECT whole{0, 0, 135, 131}, ok{12, 108, 50, 14};
  std::wstring face;
  const auto statistics = [&](bool mapUnits) {
    TStatsDialog dialog(board_, IDD_STATISTICS);
    DialogGeometry geometry;
    WithDialog(
        [&](HWND hwnd) {
          geometry = GeometryOf(hwnd);
          if (mapUnits) MapDialogRect(hwnd, &whole), MapDialogRect(hwnd, &ok);
          LOGFONTW font{};
          GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font,
                     &font);
          face = font.lfFaceName;
          Click(hwnd, IDOK);
        },
        [&] { return dialog.Execute(); });
    return geometry;
  };
  const DialogGeometry at96 = statistics(true);
  EXPECT_EQ(face, L"MS Shell Dlg");
  ASSERT_EQ(at96.controls.size(), 16u);
  const RECT& shownOk = at96.ok;
  EXPECT_EQ(std::vector<LONG>({whole.right, whole.bottom, ok.left, ok.top, ok.right, ok.bottom}),
            std::vector<LONG>({at96.client.right, at96.client.bottom, shownOk.left, shownOk.top,
                               shownOk.right - shownOk.left, shownOk.bottom - shownOk.top}));

  RECT suggested{40, 30, 40 + 500, 30 + 500};
  SendMessageW(frame_, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  const DialogGeometry at192 = statistics(false);
  EXPECT_TRUE(at192 == Times(at96, 2)) << "client " << at192.client.right << "x"
                                       << at192.client.bottom << ", font " << at192.fontHeight;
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
