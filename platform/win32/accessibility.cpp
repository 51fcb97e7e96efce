#include "platform/win32/accessibility.h"

#include <oleacc.h>

#include <map>
#include <string>

#include "platform/win32/accessible_dialog.h"
#include "platform/win32/accessible_grid_msaa.h"
#include "platform/win32/accessible_state.h"
#include "platform/win32/uia_grid_provider.h"

namespace {

// What the program describes its top-level windows as (the frame by its level), by window;
// read and written on the windows' thread, as WM_GETOBJECT comes there.
std::map<HWND, std::wstring>& Descriptions() {
  static std::map<HWND, std::wstring> descriptions;
  return descriptions;
}

// The object a WM_GETOBJECT asks for. MSAA sends the id zero-extended from 32 bits (under
// Wine, and from 32-bit clients), UI Automation sign-extended: the low 32 bits are the id.
LONG RequestedObject(LPARAM lParam) {
  return static_cast<LONG>(static_cast<DWORD>(lParam));
}

LRESULT AnswerObject(HWND hwnd, WPARAM wParam, LPARAM lParam, bool& answered) {
  answered = false;
  const LONG object = RequestedObject(lParam);
  if (object != OBJID_CLIENT && object != kAnnouncerObjectId && object != kUiaRootObjectId)
    return 0;
  if (object == OBJID_CLIENT && Descriptions().count(hwnd) && !AccessibleGridOf(hwnd)) {
    IAccessible* described = NewDescribedObject(hwnd, [hwnd] { return Descriptions()[hwnd]; });
    if (!described) return 0;
    answered = true;
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, described);
    described->Release();
    return result;
  }
  const std::shared_ptr<TAccessibleState> state = TAccessibleState::Of(hwnd);
  if (!state) return 0;
  // A tool that comes asking reads the grid as it is now.
  if (const TAccessibleGrid* grid = AccessibleGridOf(hwnd)) state->Refresh(*grid);
  answered = true;
  if (object == kUiaRootObjectId) {
    state->MarkServedToUia();
    IRawElementProviderSimple* provider = NewGridProvider(state);
    // UI Automation itself asks for its id sign-extended.
    const LRESULT result =
        UiaReturnRawElementProvider(hwnd, wParam, static_cast<LPARAM>(kUiaRootObjectId), provider);
    provider->Release();
    return result;
  }
  IAccessible* accessible =
      object == OBJID_CLIENT ? NewGridAccessible(state) : NewAnnouncerAccessible(state);
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, accessible);
  accessible->Release();
  return result;
}

// A press or a move of the focus a tool asked for, now that the loop has come to it. The window
// layer refuses both while a box or a dialog blocks the window, as it refuses a click there.
void CarryOut(HWND hwnd, bool press, int index) {
  TAccessibleGrid* grid = AccessibleGridOf(hwnd);
  if (!grid) return;
  if (press) {
    grid->Press(index);
    return;
  }
  grid->MoveFocus(index);
  // The grid tells of a move only while it has the keyboard; the tools see it at once.
  if (const std::shared_ptr<TAccessibleState> state = TAccessibleState::Of(hwnd))
    state->SetFocusCell(grid->FocusIndex());
}

// The id the system's message box gives the control that shows its text.
constexpr int kBoxTextId = 0xFFFF;

LRESULT CALLBACK AlertBoxText(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wParam);
    // Once for each box, however often it is activated.
    static HWND alerted = nullptr;
    wchar_t name[8] = L"";
    GetClassNameW(box, name, 8);
    HWND text = GetDlgItem(box, kBoxTextId);
    if (box != alerted && text &&
        CompareStringOrdinal(name, -1, L"#32770", -1, FALSE) == CSTR_EQUAL) {
      alerted = box;
      NotifyWinEvent(EVENT_SYSTEM_ALERT, text, OBJID_CLIENT, CHILDID_SELF);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TBoxAlert::TBoxAlert()
    : hook_(SetWindowsHookExW(WH_CBT, AlertBoxText, nullptr, GetCurrentThreadId())) {}

TBoxAlert::~TBoxAlert() {
  if (hook_) UnhookWindowsHookEx(hook_);
}

bool AccessibilityMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_GETOBJECT) {
    bool answered = false;
    result = AnswerObject(hwnd, wParam, lParam, answered);
    return answered;
  }
  if (message == TAccessibleState::PressMessage() || message == TAccessibleState::FocusMessage()) {
    CarryOut(hwnd, message == TAccessibleState::PressMessage(), static_cast<int>(wParam));
    result = 0;
    return true;
  }
  // UI Automation lets go of what it holds for a window that served it when told so.
  if (message == WM_NCDESTROY) {
    Descriptions().erase(hwnd);
    if (TAccessibleState::Forget(hwnd)) UiaReturnRawElementProvider(hwnd, 0, 0, nullptr);
  }
  return false;
}

void TellAccessibility(HWND hwnd, TAccessibleEvent event, int index, const std::string& text) {
  // The state is kept from the first change on, so a tool that hears of an announcement and
  // asks only then reads it.
  const std::shared_ptr<TAccessibleState> state = TAccessibleState::Of(hwnd);
  switch (event) {
    case TAccessibleEvent::FocusGained:
    case TAccessibleEvent::FocusMoved:
      if (state) state->SetFocusCell(index);
      NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, index + 1);
      break;
    case TAccessibleEvent::CellChanged:
      if (state)
        if (const TAccessibleGrid* grid = AccessibleGridOf(hwnd))
          state->SetCellName(index, grid->CellText(index));
      NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, index + 1);
      break;
    case TAccessibleEvent::Announcement:
      if (state) state->SetAnnouncement(text);
      NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, kAnnouncerObjectId, CHILDID_SELF);
      NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd, kAnnouncerObjectId, CHILDID_SELF);
      break;
    case TAccessibleEvent::Described: {
      HWND window = GetAncestor(hwnd, GA_ROOT);
      Descriptions()[window] = WideText(text);
      NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
      return;
    }
  }
  if (state) RaiseGridEvent(state, event, index, text);
}
