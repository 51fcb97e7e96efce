// The board as Windows' screen readers see it, in the test's own process on Wine's null
// display: the MSAA table the board's window answers with, the ids it answers, its cells'
// names and neighbours, its focus, a press through the default action (refused while a box is
// up), the announcer, the UI Automation grid beside it, the Statistics dialog's description and
// its numbers read with their labels, in the order they are seen, and the About box's pictures
// unnamed.
#include <fstream>

#include "app_fixture.h"
// The system's accessibility header after the program's (app_fixture.h).
#include <oleacc.h>
#include "platform/win32/accessible_grid_msaa.h"
#include "platform/win32/uia_grid_provider.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/stats_dialog.h"

namespace {

VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

std::string Text(BSTR text) {
  std::string narrow = text ? NarrowText(text) : std::string();
  SysFreeString(text);
  return narrow;
}

class ScreenReaderView : public WindowsApp {
 protected:
  void SetUp() override {
    WindowsApp::SetUp();
    if (HasFatalFailure()) return;
    // The test is the tool here, and a tool's process uses COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_HRESULT_SUCCEEDED(
        AccessibleObjectFromWindow(boardHwnd_, static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&table_)));
    ASSERT_NE(table_, nullptr);
  }
  void TearDown() override {
    if (table_) table_->Release();
    CoUninitialize();
    WindowsApp::TearDown();
  }

  std::string Name(long id) const {
    BSTR name = nullptr;
    table_->get_accName(Child(id), &name);
    return Text(name);
  }
  // Lets the loop carry out what a tool posted.
  void Pump() const { app_->PumpWaitingMessages(); }

  IAccessible* table_ = nullptr;
};

TEST_F(ScreenReaderView, TheBoardIsATableOf64NamedCellsRowByRow) {
  VARIANT role;
  ASSERT_HRESULT_SUCCEEDED(table_->get_accRole(Child(CHILDID_SELF), &role));
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_TABLE);
  EXPECT_EQ(Name(CHILDID_SELF), "Board");
  long count = 0;
  table_->get_accChildCount(&count);
  EXPECT_EQ(count, 64);
  ASSERT_HRESULT_SUCCEEDED(table_->get_accRole(Child(64), &role));
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_CELL);
  EXPECT_EQ(Name(1), "column 1, row 1: empty");
  EXPECT_EQ(Name(2), "column 2, row 1: empty");
  EXPECT_EQ(Name(9), "column 1, row 2: empty");
  EXPECT_EQ(Name(28), "column 4, row 4: green ring");
  BSTR name = nullptr;
  EXPECT_EQ(table_->get_accName(Child(65), &name), E_INVALIDARG);
  BSTR action = nullptr;
  ASSERT_HRESULT_SUCCEEDED(table_->get_accDefaultAction(Child(5), &action));
  EXPECT_EQ(Text(action), "Press");
}

// Each cell's place on the screen is its own, and a point there finds it again.
TEST_F(ScreenReaderView, ACellsLocationIsItsSquareAndHitTestingFindsIt) {
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_HRESULT_SUCCEEDED(table_->accLocation(&left, &top, &width, &height, Child(11)));
  POINT origin{0, 0};
  ClientToScreen(boardHwnd_, &origin);
  // Child 11 is column 3, row 2.
  EXPECT_EQ(left - origin.x, 48);
  EXPECT_EQ(top - origin.y, 24);
  EXPECT_EQ(width, 24);
  EXPECT_EQ(height, 24);
  VARIANT hit;
  ASSERT_EQ(table_->accHitTest(left + 5, top + 20, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 11);
}

TEST_F(ScreenReaderView, NavigationStopsAtTheBoardsEdges) {
  struct Step {
    long from;
    long direction;
    long to;  // 0: none
  };
  const Step steps[] = {
      {CHILDID_SELF, NAVDIR_FIRSTCHILD, 1},
      {CHILDID_SELF, NAVDIR_LASTCHILD, 64},
      {1, NAVDIR_RIGHT, 2},
      {1, NAVDIR_DOWN, 9},
      {1, NAVDIR_LEFT, 0},
      {1, NAVDIR_UP, 0},
      {8, NAVDIR_RIGHT, 0},
      {8, NAVDIR_NEXT, 9},
      {9, NAVDIR_PREVIOUS, 8},
      {64, NAVDIR_NEXT, 0},
      {60, NAVDIR_DOWN, 0},
      {60, NAVDIR_UP, 52},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.from) + " " + std::to_string(step.direction));
    VARIANT end;
    const HRESULT hr = table_->accNavigate(step.direction, Child(step.from), &end);
    if (step.to == 0) {
      EXPECT_EQ(hr, S_FALSE);
      EXPECT_EQ(end.vt, VT_EMPTY);
    } else {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(end.vt, VT_I4);
      EXPECT_EQ(end.lVal, step.to);
    }
  }
}

// MSAA's object id comes zero-extended from 32 bits, UI Automation's sign-extended; the
// window's other objects are the system's.
TEST_F(ScreenReaderView, TheWindowAnswersItsObjectIdsInEitherWidth) {
  const auto answer = [&](LPARAM id) { return SendMessageW(boardHwnd_, WM_GETOBJECT, 0, id); };
  EXPECT_NE(answer(static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT))), 0);
  EXPECT_NE(answer(static_cast<LPARAM>(OBJID_CLIENT)), 0);
  EXPECT_NE(answer(static_cast<LPARAM>(kAnnouncerObjectId)), 0);
  EXPECT_NE(answer(static_cast<LPARAM>(kUiaRootObjectId)), 0);
  EXPECT_NE(answer(static_cast<LPARAM>(static_cast<DWORD>(kUiaRootObjectId))), 0);
  EXPECT_EQ(answer(static_cast<LPARAM>(static_cast<DWORD>(OBJID_VSCROLL))), 0);
}

// The keyboard's focus cell is the table's focus while the board has the keyboard; a tool's
// move takes it elsewhere.
TEST_F(ScreenReaderView, TheFocusIsTheFocusCellWhileTheBoardHasTheKeyboard) {
  VARIANT focus;
  SetFocus(nullptr);
  EXPECT_EQ(table_->get_accFocus(&focus), S_FALSE);
  EXPECT_EQ(focus.vt, VT_EMPTY);
  SetFocus(boardHwnd_);
  ASSERT_EQ(table_->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, 28);
  ASSERT_EQ(table_->accSelect(SELFLAG_TAKEFOCUS, Child(3)), S_OK);
  Pump();
  ASSERT_EQ(table_->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, 3);
  VARIANT state;
  table_->get_accState(Child(3), &state);
  EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);
  table_->get_accState(Child(28), &state);
  EXPECT_FALSE(state.lVal & STATE_SYSTEM_FOCUSED);
}

// A press is a move once the loop comes to it, and none while a box is up, as a click would be
// none; the announcer then names both moves.
TEST_F(ScreenReaderView, ThePressIsTheMoveExceptWhileABoxIsUpAndIsAnnounced) {
  std::string whileUp;
  WithDialog(
      [&](HWND box) {
        EXPECT_EQ(table_->accDoDefaultAction(Child(1)), S_OK);
        Pump();
        whileUp = Name(1);
        SendMessageW(box, WM_COMMAND, IDOK, 0);
      },
      [&] { return app_->MessageBox(board_, "I Win!", nullptr, MB_ICONEXCLAMATION); });
  EXPECT_EQ(whileUp, "column 1, row 1: empty");
  Pump();
  EXPECT_EQ(Name(1), "column 1, row 1: empty");
  ASSERT_EQ(table_->accDoDefaultAction(Child(1)), S_OK);
  EXPECT_EQ(Name(1), "column 1, row 1: empty") << "pressed inside the tool's call";
  Pump();
  EXPECT_EQ(Name(1), "column 1, row 1: red cross");

  IAccessible* announcer = nullptr;
  ASSERT_HRESULT_SUCCEEDED(
      AccessibleObjectFromWindow(boardHwnd_, static_cast<DWORD>(kAnnouncerObjectId),
                                 __uuidof(IAccessible), reinterpret_cast<void**>(&announcer)));
  BSTR said = nullptr;
  announcer->get_accName(Child(CHILDID_SELF), &said);
  const std::string text = Text(said);
  EXPECT_EQ(text.rfind("You: 1 1. Computer: ", 0), 0u) << text;
  VARIANT role;
  announcer->get_accRole(Child(CHILDID_SELF), &role);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_ALERT);
  announcer->Release();
}

// UI Automation's view: a grid whose items carry the same names, found by navigation and by
// the Grid pattern, and pressed through Invoke.
TEST_F(ScreenReaderView, UiAutomationSeesADataGridOfTheSameCellsAndInvokesOne) {
  IRawElementProviderSimple* root = NewGridProvider(TAccessibleState::Of(boardHwnd_));
  const auto name = [](IUnknown* element) {
    IRawElementProviderSimple* simple = nullptr;
    element->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple));
    VARIANT value;
    simple->GetPropertyValue(kUiaNamePropertyId, &value);
    simple->Release();
    return value.vt == VT_BSTR ? Text(value.bstrVal) : std::string();
  };
  VARIANT type;
  root->GetPropertyValue(kUiaControlTypePropertyId, &type);
  EXPECT_EQ(type.lVal, kUiaDataGridControlTypeId);
  EXPECT_EQ(name(root), "Board");

  IRawElementProviderFragment* fragment = nullptr;
  root->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));
  IRawElementProviderFragment* first = nullptr;
  fragment->Navigate(NavigateDirection_FirstChild, &first);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(name(first), "column 1, row 1: empty");
  IRawElementProviderFragment* second = nullptr;
  first->Navigate(NavigateDirection_NextSibling, &second);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(name(second), "column 2, row 1: empty");

  IUnknown* pattern = nullptr;
  root->GetPatternProvider(kUiaGridPatternId, &pattern);
  ASSERT_NE(pattern, nullptr);
  auto* grid = static_cast<IGridProvider*>(pattern);
  int rows = 0;
  grid->get_RowCount(&rows);
  EXPECT_EQ(rows, 8);
  IRawElementProviderSimple* centre = nullptr;
  grid->GetItem(3, 3, &centre);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(name(centre), "column 4, row 4: green ring");
  centre->GetPropertyValue(kUiaControlTypePropertyId, &type);
  EXPECT_EQ(type.lVal, kUiaDataItemControlTypeId);

  IRawElementProviderSimple* simple = nullptr;
  second->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple));
  IUnknown* invoke = nullptr;
  simple->GetPatternProvider(kUiaInvokePatternId, &invoke);
  ASSERT_NE(invoke, nullptr);
  EXPECT_EQ(static_cast<IInvokeProvider*>(invoke)->Invoke(), S_OK);
  Pump();
  EXPECT_EQ(Name(2), "column 2, row 1: red cross");
  EXPECT_EQ(name(second), "column 2, row 1: red cross");

  for (IUnknown* element : std::initializer_list<IUnknown*>{invoke, simple, centre, pattern, second,
                                                            first, fragment, root})
    element->Release();
}

// What a reader reads of a dialog's control: "text You won: 2", "graphic", or "other OK" for a
// control the system presents (Wine's object for a button has the client role).
std::string Read(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
    return "no object";
  BSTR name = nullptr;
  object->get_accName(Child(CHILDID_SELF), &name);
  VARIANT role;
  VariantInit(&role);
  object->get_accRole(Child(CHILDID_SELF), &role);
  object->Release();
  const std::string kind = role.lVal == ROLE_SYSTEM_STATICTEXT  ? "text"
                           : role.lVal == ROLE_SYSTEM_GRAPHIC   ? "graphic"
                           : role.lVal == ROLE_SYSTEM_SEPARATOR ? "separator"
                                                                : "other";
  const std::string text = Text(name);
  return text.empty() ? kind : kind + " " + text;
}

// Every control of `dialog`, in the order the system lists them to a reader.
std::vector<std::string> ReadInOrder(HWND dialog) {
  std::vector<std::string> read;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    read.push_back(Read(child));
  return read;
}

// The dialog's description, as the reader reads it when the dialog opens.
std::string Description(HWND dialog) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(dialog, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
    return "no object";
  BSTR description = nullptr;
  object->get_accDescription(Child(CHILDID_SELF), &description);
  BSTR name = nullptr;
  object->get_accName(Child(CHILDID_SELF), &name);
  object->Release();
  return Text(name) + ": " + Text(description);
}

// The frame is described by the level, which a reader says when the frame becomes active, and
// follows it when another is chosen.
TEST_F(ScreenReaderView, TheFrameIsDescribedByTheLevel) {
  EXPECT_EQ(Description(frame_), "Brisol: Level: Intermediate.");
  app_->GetMainWindow()->RouteCommand(CM_EXPERT);
  EXPECT_EQ(Description(frame_), "Brisol: Level: Expert.");
  // The board is still the grid.
  EXPECT_EQ(Name(CHILDID_SELF), "Board");
}

// The Statistics dialog reads as it does on Linux: its description says each group's counts
// with their labels, and its controls come in the order they are seen, each number with the
// label on its left, the buttons, which keep their tab order, last.
TEST_F(ScreenReaderView, TheStatisticsDialogReadsInTheOrderItIsSeen) {
  std::ofstream(Ini()) << "[Statistics]\nYouWon=3\nDrawn=1\nIWon=12\n";
  board_->SessionIWon = 2;
  TStatsDialog dialog(board_, IDD_STATISTICS);
  ASSERT_TRUE(dialog.Create());
  const HWND hwnd = HwndOf(dialog.GetHandle());
  EXPECT_EQ(Description(hwnd),
            "Statistics: This session. You won: 0. Drawn: 0. I won: 2. Total. You won: 3. "
            "Drawn: 1. I won: 12.");
  EXPECT_EQ(ReadInOrder(hwnd),
            (std::vector<std::string>{
                "text This session", "text You won:", "text You won: 0",
                "text Drawn:", "text Drawn: 0", "text I won:", "text I won: 2", "text Total",
                "text You won:", "text You won: 3", "text Drawn:", "text Drawn: 1",
                "text I won:", "text I won: 12", "other OK", "other Clear"}));
  EXPECT_EQ(Read(GetDlgItem(hwnd, IDC_TOTALIWON)), "text I won: 12");
  // The focus starts on OK, and Tab goes on to Clear, as before.
  EXPECT_EQ(GetNextDlgTabItem(hwnd, GetDlgItem(hwnd, IDOK), FALSE), GetDlgItem(hwnd, IDC_CLEAR));
}

// The About box's icon and etched line are pictures, unnamed (the system would read them as
// their resource number and as "Frame2"), and its texts come top to bottom.
TEST_F(ScreenReaderView, TheAboutBoxsPicturesAreUnnamedAndItsTextsReadInOrder) {
  TAboutDlg dialog(app_->GetMainWindow(), IDD_ABOUT);
  ASSERT_TRUE(dialog.Create());
  const HWND hwnd = HwndOf(dialog.GetHandle());
  EXPECT_EQ(ReadInOrder(hwnd),
            (std::vector<std::string>{
                "graphic", "text Quillmoor Software Brisol", "text Brisol Version 1.0",
                "text Copyright 1996 Quillmoor Software. All rights reserved.", "separator", "text",
                "text Quillmoor Software", "other OK"}));
}

}  // namespace
