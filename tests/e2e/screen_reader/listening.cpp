/*
 * Prints what accessibility objects tell, in two ways. Listen hooks the game's process and pumps
 * messages until time runs out or the frame closes; the hooks call Heard, which has
 * SayDialogEntered say a newly entered dialog before the focused object. Walk needs no events and
 * queries each direct child of one window. Both initialise COM first, since the objects they read
 * are COM interfaces.
 */
#include "listening.h"

#include <chrono>
#include <string>

#include "msaa_words.h"

namespace {

// The top-level window the focus was last in.
HWND focusWindow = nullptr;

// A dialog is said by its name and description when the focus enters it, as a reader does
// before it says the control that has the focus.
void SayDialogEntered(HWND hwnd) {
  HWND top = GetAncestor(hwnd, GA_ROOT);
  // Focus moving within one window says nothing more here. Windows that are not dialogs are
  // remembered too, so coming back to a dialog says it again.
  if (top == focusWindow) return;
  focusWindow = top;
  wchar_t name[16] = L"";
  GetClassNameW(top, name, 16);
  // #32770 is the system's window class for dialogs.
  if (std::wstring(name) != L"#32770") return;
  IAccessible* dialog = nullptr;
  if (FAILED(AccessibleObjectFromWindow(top, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&dialog))) ||
      !dialog)
    return;
  const std::string description = DescriptionOf(dialog, CHILDID_SELF);
  Line("dialog " + NameOf(dialog, CHILDID_SELF) + (description.empty() ? "" : ": " + description));
  dialog->Release();
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  long id = CHILDID_SELF;
  IAccessible* accessible = ObjectOfEvent(hwnd, object, child, id);
  if (!accessible) return;
  if (event == EVENT_OBJECT_FOCUS) {
    SayDialogEntered(hwnd);
    Line("focus " + NameOf(accessible, id));
  } else {
    Line("alert " + NameOf(accessible, id));
  }
  accessible->Release();
}

}  // namespace

int Listen(int seconds) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HWND frame = FindWindowW(L"BrisolWindow", L"Brisol");
  DWORD process = 0;
  if (frame) GetWindowThreadProcessId(frame, &process);
  // Process 0 would make the hooks below hear every process on the desktop, so it ends here.
  if (!process) {
    Line("error no game");
    return 1;
  }
  HWINEVENTHOOK focus = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, Heard,
                                        process, 0, WINEVENT_OUTOFCONTEXT);
  HWINEVENTHOOK alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, Heard,
                                         process, 0, WINEVENT_OUTOFCONTEXT);
  Line("listening");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // Out-of-context events reach Heard only while this thread handles messages; the wait of at most
  // 20 ms lets the loop notice the deadline or a closed frame.
  while (std::chrono::steady_clock::now() < end && IsWindow(frame)) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  UnhookWinEvent(alerts);
  UnhookWinEvent(focus);
  CoUninitialize();
  return 0;
}

int Walk(const char* title) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring wide(title, title + std::char_traits<char>::length(title));
  HWND window = FindWindowW(nullptr, wide.c_str());
  if (!window) {
    Line("error no window " + std::string(title));
    return 1;
  }
  // Takes direct children only, from the top of the Z order down.
  for (HWND control = GetWindow(window, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        !object) {
      // A control without an object still gets its line, so its place in the order shows.
      Line("control none");
      continue;
    }
    const std::string name = NameOf(object, CHILDID_SELF);
    Line("control " + RoleOf(object, CHILDID_SELF) + (name.empty() ? "" : " " + name));
    object->Release();
  }
  CoUninitialize();
  return 0;
}
