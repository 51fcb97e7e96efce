#include "platform/win32/dialog_manager.h"

#include <vector>

#include "platform/win32/accessible_static.h"
#include "platform/win32/dialog_scale.h"

namespace {

// What a dialog being made needs before its events: its template, to be laid out at the scale.
struct DialogStart {
  TElementEvents* events;
  const DialogTemplate* parsed;
};

INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* start = reinterpret_cast<const DialogStart*>(lParam);
    ScaleDialog(hwnd, *start->parsed);
    SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(start->events));
    PresentDialogTexts(hwnd);
    // The window and its controls exist: the dialog sets itself up. The system then gives the
    // first control that takes it the focus.
    start->events->Created(HandleOf(hwnd));
    return TRUE;
  }
  if (message == WM_NCDESTROY) ForgetDialogScale(hwnd);
  auto* events = reinterpret_cast<TElementEvents*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (!events) return FALSE;
  switch (message) {
    case WM_COMMAND:
      // Buttons, Enter (IDOK or the default button) and Escape or the close button (IDCANCEL).
      if (HIWORD(wParam) == BN_CLICKED) {
        events->Command(LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, DWLP_USER, 0);
      events->Destroyed();
      return FALSE;
    default:
      return FALSE;
  }
}

// A DIALOG template (the portable reader has refused the extended form) starts with its style.
void ClearVisibleStyle(std::vector<DWORD>& words) {
  if (!words.empty()) words[0] &= ~static_cast<DWORD>(WS_VISIBLE);
}

}  // namespace

HWND CreateDialogWindow(HWND owner, const TDialogSource& source, TElementEvents& events) {
  std::vector<DWORD> words = TemplateWithScalableFace(source.bytes);
  // Made hidden; a run shows it.
  ClearVisibleStyle(words);
  const DialogStart start{&events, &source.parsed};
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                    reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner,
                                    Procedure, reinterpret_cast<LPARAM>(&start));
}

int RunDialogWindow(HWND owner, const TDialogSource& source, TElementEvents& events) {
  const std::vector<DWORD> words = TemplateWithScalableFace(source.bytes);
  const DialogStart start{&events, &source.parsed};
  return static_cast<int>(DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner, Procedure,
      reinterpret_cast<LPARAM>(&start)));
}

bool DetachDialog(HWND hwnd) {
  if (GetWindowLongPtrW(hwnd, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(&Procedure)) return false;
  SetWindowLongPtrW(hwnd, DWLP_USER, 0);
  return true;
}
