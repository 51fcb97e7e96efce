// The main frame and the board window on the Win32 driver, on Wine's null display: the size
// the system's metrics give, the menu bar from the resource, the enablers, the accelerators
// through the message loop, the cursor answered to WM_SETCURSOR, painting and Exit.
#include <fstream>
#include <iterator>
#include <vector>

#include "app_fixture.h"
#include "res/resource.h"
#include "ui/stats_dialog.h"

namespace {

std::string MenuText(HMENU menu, UINT position) {
  wchar_t text[64] = L"";
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return NarrowText(text);
}

TEST_F(WindowsApp, TheFrameSizedByTheSystemsMetricsHoldsTheBoardExactly) {
  RECT frameClient{}, boardClient{};
  GetClientRect(frame_, &frameClient);
  GetClientRect(boardHwnd_, &boardClient);
  EXPECT_EQ(frameClient.right, 192);
  EXPECT_EQ(frameClient.bottom, 192);
  EXPECT_EQ(boardClient.right, 192);
  EXPECT_EQ(boardClient.bottom, 192);
  // No sizing border and no maximize box: the size stays.
  const LONG_PTR style = GetWindowLongPtrW(frame_, GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
}

TEST_F(WindowsApp, TheMenuBarHoldsGameAndHelpWithoutTheGroupSeparators) {
  HMENU bar = GetMenu(frame_);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuText(bar, 0), "&Game");
  EXPECT_EQ(MenuText(bar, 1), "&Help");
  HMENU game = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(game), 9);
  EXPECT_EQ(MenuText(game, 8), "E&xit");
  EXPECT_EQ(GetMenuItemID(game, 8), static_cast<UINT>(CM_APPEXIT));
  EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 2), "&About...");
}

// The level's check mark follows the level each time the popup opens; the command saves it.
TEST_F(WindowsApp, TheLevelItemsAreCheckedByTheirEnablersWhenThePopupOpens) {
  HMENU game = GetSubMenu(GetMenu(frame_), 0);
  const auto checked = [&](UINT id) {
    return (GetMenuState(game, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  SendMessageW(frame_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(game), MAKELPARAM(0, FALSE));
  EXPECT_TRUE(checked(CM_INTERMEDIATE));
  EXPECT_FALSE(checked(CM_EXPERT));
  SendMessageW(frame_, WM_COMMAND, CM_EXPERT, 0);
  SendMessageW(frame_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(game), MAKELPARAM(0, FALSE));
  EXPECT_FALSE(checked(CM_INTERMEDIATE));
  EXPECT_TRUE(checked(CM_EXPERT));
  // The levels are one choice: radio items, drawn with the radio mark; New is a plain item.
  const auto radio = [&](UINT id) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(game, id, FALSE, &info);
    return (info.fType & MFT_RADIOCHECK) != 0;
  };
  for (UINT id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT}) EXPECT_TRUE(radio(id)) << id;
  EXPECT_FALSE(radio(CM_NEWGAME));
  std::ifstream in(Ini());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Settings]\nLevel=2\n");
}

// A key of the accelerator table pressed in the board window reaches the command chain as its
// command; the board window sees it first.
class TCommandRecorder : public TWindow {
 public:
  using TWindow::TWindow;
  bool HandleCommand(unsigned id) override {
    commands.push_back(id);
    return true;
  }
  std::vector<unsigned> commands;
};

TEST_F(WindowsApp, AnAcceleratorKeyBecomesItsCommandInTheMessageLoop) {
  auto* recorder = new TCommandRecorder(nullptr);
  auto* frame = new TFrameWindow(nullptr, "Frame", recorder);
  frame->Attr.AccelTable = IDM_MAIN;
  std::unique_ptr<TFrameWindow> program(app_->SetMainWindow(frame));
  ASSERT_TRUE(frame->Create());
  PostMessageW(HwndOf(recorder->GetHandle()), WM_KEYDOWN, VK_F3, 1);
  PostMessageW(HwndOf(recorder->GetHandle()), WM_KEYDOWN, 'A', 1);
  app_->PumpWaitingMessages();
  EXPECT_EQ(recorder->commands, std::vector<unsigned>{CM_EDITFINDNEXT});
  app_->SetMainWindow(program.release());
  delete frame;
}

TEST_F(WindowsApp, TheWaitCursorOfTheFrameShowsOverTheBoardAndNotOverTheCaption) {
  HCURSOR wait = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_WAIT));
  HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW));
  ASSERT_TRUE(app_->GetMainWindow()->SetCursor(nullptr, IDC_WAIT));
  const auto setCursor = [&](HWND over, WORD hit) {
    ::SetCursor(nullptr);
    return SendMessageW(over, WM_SETCURSOR, reinterpret_cast<WPARAM>(over),
                        MAKELPARAM(hit, WM_MOUSEMOVE));
  };
  EXPECT_TRUE(setCursor(boardHwnd_, HTCLIENT));
  EXPECT_EQ(GetCursor(), wait);
  setCursor(frame_, HTCAPTION);
  EXPECT_NE(GetCursor(), wait);
  ASSERT_TRUE(app_->GetMainWindow()->SetCursor(nullptr, IDC_ARROW));
  EXPECT_TRUE(setCursor(boardHwnd_, HTCLIENT));
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_FALSE(app_->GetMainWindow()->SetCursor(nullptr, 32650));
}

// The board as the board window paints it into a bitmap, a letter a cell as the end-to-end
// reader sees it: 'B' for the red cross, 'W' for the green ring, ' ' for an empty cell.
std::string PaintedBoard(TWindow& board, COLORREF* emptyFace = nullptr) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 192, -192, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  TDC context(SurfaceOf(dc));
  TRect all(0, 0, 192, 192);
  board.Paint(context, false, all);
  std::string cells(64, '?');
  for (int cell = 0; cell < 64; ++cell) {
    const int x = cell / 8 * 24, y = cell % 8 * 24;
    const COLORREF centre = GetPixel(dc, x + 12, y + 12);
    const COLORREF ringSide = GetPixel(dc, x + 5, y + 12);
    cells[static_cast<std::size_t>(cell)] = centre == RGB(255, 0, 0)     ? 'B'
                                            : ringSide == RGB(0, 255, 0) ? 'W'
                                                                         : ' ';
    if (emptyFace && cells[static_cast<std::size_t>(cell)] == ' ') *emptyFace = centre;
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return cells;
}

int FirstFreeCell(char, char*, int, int) {
  return 0;
}

TEST_F(WindowsApp, TheBoardPaintsTheOpeningRingAndAClickedCrossWithItsAnswer) {
  std::string opening(64, ' ');
  opening[27] = 'W';
  EXPECT_EQ(PaintedBoard(*board_), opening);

  ComputerMoveChooser = FirstFreeCell;
  SendMessageW(boardHwnd_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(24 * 1 + 3, 24 * 2 + 3));
  ComputerMoveChooser = ChooseMove;
  std::string answered = opening;
  answered[10] = 'B';
  answered[0] = 'W';
  EXPECT_EQ(PaintedBoard(*board_), answered);
}

// The board's keys as the system delivers them: the frame passes the keyboard to the board,
// Home goes to column 1 of row 4 and Return plays there; a key with Ctrl is none of the board's.
TEST_F(WindowsApp, TheBoardTakesTheKeyboardAndItsKeysPlayTheFocusCell) {
  app_->GetMainWindow()->Show(SW_SHOWNORMAL);
  SetFocus(frame_);
  EXPECT_EQ(GetFocus(), boardHwnd_);
  ComputerMoveChooser = FirstFreeCell;
  const auto key = [&](WPARAM virtualKey) {
    SendMessageW(boardHwnd_, WM_KEYDOWN, virtualKey, 1);
    SendMessageW(boardHwnd_, WM_KEYUP, virtualKey, 0xC0000001);
  };
  key(VK_HOME);
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  key(VK_DOWN);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  key(VK_RETURN);
  ComputerMoveChooser = ChooseMove;
  std::string played(64, ' ');
  played[27] = 'W';
  played[3] = 'B';
  played[0] = 'W';
  EXPECT_EQ(PaintedBoard(*board_), played);
}

// Moved to a screen of 192 dpi, the frame keeps its board in whole pixels at twice the size, at
// the place the system suggests, and reads a click there back to its cell; back at 96 dpi the
// board is as it was.
TEST_F(WindowsApp, ADpiChangeScalesTheBoardByAWholeFactorAndItsClicksBack) {
  const auto clientOf = [](HWND hwnd) {
    RECT area{};
    GetClientRect(hwnd, &area);
    return std::pair{area.right, area.bottom};
  };
  RECT suggested{40, 30, 40 + 500, 30 + 500};
  SendMessageW(frame_, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(clientOf(frame_), std::pair(384L, 384L));
  EXPECT_EQ(clientOf(boardHwnd_), std::pair(384L, 384L));
  RECT placed{};
  GetWindowRect(frame_, &placed);
  EXPECT_EQ(placed.left, 40);
  EXPECT_EQ(placed.top, 30);

  ComputerMoveChooser = FirstFreeCell;
  SendMessageW(boardHwnd_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(48 * 1 + 47, 48 * 2 + 1));
  ComputerMoveChooser = ChooseMove;
  std::string answered(64, ' ');
  answered[27] = 'W';
  answered[10] = 'B';
  answered[0] = 'W';
  EXPECT_EQ(PaintedBoard(*board_), answered);

  SendMessageW(frame_, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(clientOf(frame_), std::pair(192L, 192L));
  EXPECT_EQ(clientOf(boardHwnd_), std::pair(192L, 192L));
}

// The cell pictures take the desktop's 3-D colours as they are when the window is made.
TEST_F(WindowsApp, TheCellPicturesTakeTheDesktopsFaceColour) {
  const int element = COLOR_BTNFACE;
  const COLORREF saved = GetSysColor(element);
  const COLORREF face = RGB(10, 20, 30);
  SetSysColors(1, &element, &face);
  TBrisolWindow board(nullptr, "", nullptr);
  COLORREF painted = 0;
  PaintedBoard(board, &painted);
  SetSysColors(1, &element, &saved);
  EXPECT_EQ(painted, face);
}

TEST_F(WindowsApp, ExitEndsTheRunWithStatusZeroAndHidesTheFrame) {
  PostMessageW(frame_, WM_COMMAND, CM_APPEXIT, 0);
  QuitIfStillRunning();
  EXPECT_EQ(app_->Run(), 0);
  EXPECT_FALSE(IsWindowVisible(frame_));
}

// A quit asked for before the loop runs ends it as soon as it starts.
TEST_F(WindowsApp, AQuitAskedForBeforeTheRunEndsItAtOnce) {
  app_->PostQuitMessage(3);
  QuitIfStillRunning();
  EXPECT_EQ(app_->Run(), 3);
}

}  // namespace

namespace {

// While a result box or the Statistics dialog is up, a click or a key that reaches the board's
// window (the system delivers posted input to a disabled window all the same) changes nothing;
// once the run is over, the same click is a move again.
TEST_F(WindowsApp, WhileABoxOrStatisticsIsUpTheBoardTakesNoClickOrKey) {
  const std::string opening = PaintedBoard(*board_);
  ASSERT_EQ(opening[27], 'W');
  const auto tryTheBoard = [&](HWND modal) {
    PostMessageW(boardHwnd_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 36));
    PostMessageW(boardHwnd_, WM_KEYDOWN, VK_SPACE, 1);
    app_->PumpWaitingMessages();
    EXPECT_EQ(PaintedBoard(*board_), opening);
    PostMessageW(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  };
  WithDialog(tryTheBoard, [&] { return app_->MessageBox(board_, "I Win!", nullptr, MB_OK); });
  TStatsDialog statistics(board_, IDD_STATISTICS);
  WithDialog(tryTheBoard, [&] { return statistics.Execute(); });
  app_->PumpWaitingMessages();
  EXPECT_EQ(PaintedBoard(*board_), opening);
  PostMessageW(boardHwnd_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 36));
  app_->PumpWaitingMessages();
  EXPECT_EQ(PaintedBoard(*board_)[1], 'B');
}

}  // namespace
