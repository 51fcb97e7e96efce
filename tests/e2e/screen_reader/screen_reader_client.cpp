// A screen reader's view of the running game, from a process of its own as Windows' screen
// readers see it: the board's MSAA object (AccessibleObjectFromWindow on the board's window),
// its cells and focus, a press through a cell's default action with the events an
// out-of-context hook hears meanwhile, and the names UI Automation's low-level calls read.
//   screen_reader_client.exe CHILD
// presses child CHILD (1 to 64, row by row) and prints one line per thing read:
//   table name=Board children=64
//   cell 1 role=cell name=column 1, row 1: empty
//   focus 28 column 4, row 4: green ring
//   press 9 hr=0
//   event namechange child 9 column 2, row 1: red cross
//   event namechange announcer You: 2 1. Computer: 5 4.
//   cell-after 9 column 2, row 1: red cross
//   select 9 hr=0
//   event focus child 9 column 2, row 1: red cross
//   focus-after 9 column 2, row 1: red cross
//   location 9 24 0 24 24
//   hit 9
//   uia cell 1 column 1, row 1: empty
// A line "error ..." says what could not be read; the exit status is 1 when there is no board.
//   screen_reader_client.exe listen SECONDS
//   screen_reader_client.exe walk TITLE
// follow the game as a reader does, saying what it hears, or read the controls of the window
// titled TITLE (listening.h).
#define WIN32_LEAN_AND_MEAN
#include <ole2.h>
#include <oleacc.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "listening.h"
#include "msaa_words.h"

namespace {

// UI Automation's client calls, which MinGW-w64's headers do not declare.
struct HUIANODE__;
using HUIANODE = HUIANODE__*;
struct UiaCondition {
  int ConditionType;  // 0: true
};
struct UiaCacheRequest {
  UiaCondition* pViewCondition;
  int Scope;  // 1: the element alone
  PROPERTYID* pProperties;
  int cProperties;
  PATTERNID* pPatterns;
  int cPatterns;
  int automationElementMode;  // 1: full
};
constexpr PROPERTYID kNameProperty = 30005;
constexpr int kNextSibling = 1;
constexpr int kFirstChild = 3;

}  // namespace

extern "C" {
HRESULT WINAPI UiaNodeFromHandle(HWND hwnd, HUIANODE* node);
HRESULT WINAPI UiaNavigate(HUIANODE node, int direction, UiaCondition* condition,
                           UiaCacheRequest* request, SAFEARRAY** found, BSTR* structure);
HRESULT WINAPI UiaGetPropertyValue(HUIANODE node, PROPERTYID property, VARIANT* value);
HRESULT WINAPI UiaHUiaNodeFromVariant(VARIANT* value, HUIANODE* node);
BOOL WINAPI UiaNodeRelease(HUIANODE node);
}

namespace {

// What the hook hears, read as a screen reader reads it: the object the event names.
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  long id = CHILDID_SELF;
  IAccessible* accessible = ObjectOfEvent(hwnd, object, child, id);
  if (!accessible) return;
  const std::string kind = event == EVENT_OBJECT_NAMECHANGE ? "namechange"
                           : event == EVENT_OBJECT_FOCUS    ? "focus"
                                                            : "alert";
  const std::string source = object == kAnnouncerObjectId ? "announcer"
                             : object == OBJID_CLIENT     ? "child " + std::to_string(id)
                                                          : "object " + std::to_string(object);
  Line("event " + kind + " " + source + " " + NameOf(accessible, id));
  accessible->Release();
}

void PumpFor(std::chrono::milliseconds span, const bool& stop) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (!stop && std::chrono::steady_clock::now() < end) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

bool announced = false;
bool focusMoved = false;

void CALLBACK HeardEvent(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object, LONG child,
                         DWORD thread, DWORD time) {
  Heard(hook, event, hwnd, object, child, thread, time);
  if (object == kAnnouncerObjectId && event == EVENT_OBJECT_NAMECHANGE) announced = true;
  if (object == OBJID_CLIENT && event == EVENT_OBJECT_FOCUS) focusMoved = true;
}

void PrintFocus(IAccessible* table, const std::string& label) {
  VARIANT focus;
  VariantInit(&focus);
  if (table->get_accFocus(&focus) == S_OK && focus.vt == VT_I4)
    Line(label + " " + std::to_string(focus.lVal) + " " + NameOf(table, focus.lVal));
  else
    Line(label + " none");
}

void ReadMsaa(HWND board, long press) {
  IAccessible* table = nullptr;
  const HRESULT found =
      AccessibleObjectFromWindow(board, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&table));
  if (FAILED(found) || !table) {
    Line("error no MSAA object: " + std::to_string(found));
    return;
  }
  long count = 0;
  table->get_accChildCount(&count);
  Line(RoleOf(table, CHILDID_SELF) + " name=" + NameOf(table, CHILDID_SELF) +
       " children=" + std::to_string(count));
  for (long id = 1; id <= count; ++id)
    Line("cell " + std::to_string(id) + " role=" + RoleOf(table, id) +
         " name=" + NameOf(table, id));

  PrintFocus(table, "focus");

  DWORD process = 0;
  GetWindowThreadProcessId(board, &process);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr,
                                       HeardEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  HWINEVENTHOOK alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr,
                                         HeardEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  const HRESULT pressed = table->accDoDefaultAction(Child(press));
  Line("press " + std::to_string(press) + " hr=" + std::to_string(pressed));
  PumpFor(std::chrono::seconds(10), announced);
  // The alert that follows the announcement's name change.
  const bool never = false;
  PumpFor(std::chrono::milliseconds(300), never);
  Line("cell-after " + std::to_string(press) + " " + NameOf(table, press));

  // The focus taken to the cell pressed, as a screen reader's "move to" does.
  const HRESULT selected = table->accSelect(SELFLAG_TAKEFOCUS, Child(press));
  Line("select " + std::to_string(press) + " hr=" + std::to_string(selected));
  PumpFor(std::chrono::seconds(5), focusMoved);
  PrintFocus(table, "focus-after");

  // Where the cell is on the screen, and what a point in its middle finds.
  long left = 0, top = 0, width = 0, height = 0;
  table->accLocation(&left, &top, &width, &height, Child(press));
  Line("location " + std::to_string(press) + " " + std::to_string(left) + " " +
       std::to_string(top) + " " + std::to_string(width) + " " + std::to_string(height));
  VARIANT hit;
  VariantInit(&hit);
  table->accHitTest(left + width / 2, top + height / 2, &hit);
  Line("hit " + std::to_string(hit.vt == VT_I4 ? hit.lVal : -1));
  UnhookWinEvent(alerts);
  UnhookWinEvent(hook);
  table->Release();
}

// The node UiaNavigate found, from the first entry of its result.
HUIANODE Navigate(HUIANODE from, int direction) {
  UiaCondition all{0};
  UiaCacheRequest request{&all, 1, nullptr, 0, nullptr, 0, 1};
  SAFEARRAY* found = nullptr;
  BSTR structure = nullptr;
  HUIANODE node = nullptr;
  if (SUCCEEDED(UiaNavigate(from, direction, &all, &request, &found, &structure)) && found) {
    LONG at[2] = {0, 0};
    VARIANT first;
    VariantInit(&first);
    if (SUCCEEDED(SafeArrayGetElement(found, at, &first))) UiaHUiaNodeFromVariant(&first, &node);
    SafeArrayDestroy(found);
  }
  SysFreeString(structure);
  return node;
}

std::string UiaName(HUIANODE node) {
  VARIANT name;
  VariantInit(&name);
  if (FAILED(UiaGetPropertyValue(node, kNameProperty, &name)) || name.vt != VT_BSTR) return {};
  std::string text = Narrow(name.bstrVal);
  VariantClear(&name);
  return text;
}

void ReadUia(HWND board) {
  HUIANODE root = nullptr;
  if (FAILED(UiaNodeFromHandle(board, &root)) || !root) {
    Line("error no UI Automation node");
    return;
  }
  int id = 1;
  for (HUIANODE cell = Navigate(root, kFirstChild); cell; ++id) {
    Line("uia cell " + std::to_string(id) + " " + UiaName(cell));
    HUIANODE next = Navigate(cell, kNextSibling);
    UiaNodeRelease(cell);
    cell = next;
  }
  UiaNodeRelease(root);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "listen") return Listen(std::atoi(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "walk") return Walk(argv[2]);
  if (argc != 2) {
    Line("error usage: screen_reader_client CHILD | listen SECONDS | walk TITLE");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The frame and the board are both of the game's window class; the board is the frame's child.
  HWND frame = FindWindowW(L"BrisolWindow", L"Brisol");
  HWND board = frame ? FindWindowExW(frame, nullptr, L"BrisolWindow", nullptr) : nullptr;
  if (!board) {
    Line("error no board window");
    return 1;
  }
  // What could be read is printed either way; the caller judges it.
  ReadMsaa(board, std::atol(argv[1]));
  ReadUia(board);
  CoUninitialize();
  return 0;
}
