#include "platform/win32/dialog_manager.h"

#include <vector>

#include "platform/win32/accessible_static.h"
#include "platform/win32/dialog_scale.h"

namespace {

// What a dialog's procedure is made with: its events, its texts as the window layer reads
// them, and its template, to lay it out at the frame's scale.
struct TCreation {
  TElementEvents* events;
  const std::vector<TDialogText>* texts;
  const DialogTemplate* parsed;
};

INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto& creation = *reinterpret_cast<const TCreation*>(lParam);
    ScaleDialog(hwnd, *creation.parsed);
    SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(creation.events));
    PresentDialogTexts(hwnd, *creation.texts);
    // The window and its controls exist: the dialog sets itself up. The system then gives the
    // first control that takes it the focus.
    creation.events->Created(HandleOf(hwnd));
    return TRUE;
  }
  if (message == WM_NCDESTROY) {
    ForgetDialogTexts(hwnd);
    ForgetDialogScale(hwnd);
  }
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
  const TCreation creation{&events, &source.texts, &source.parsed};
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                    reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner,
                                    Procedure, reinterpret_cast<LPARAM>(&creation));
}

int RunDialogWindow(HWND owner, const TDialogSource& source, TElementEvents& events) {
  const std::vector<DWORD> words = TemplateWithScalableFace(source.bytes);
  const TCreation creation{&events, &source.texts, &source.parsed};
  return static_cast<int>(DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner, Procedure,
      reinterpret_cast<LPARAM>(&creation)));
}

bool DetachDialog(HWND hwnd) {
  if (GetWindowLongPtrW(hwnd, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(&Procedure)) return false;
  SetWindowLongPtrW(hwnd, DWLP_USER, 0);
  return true;
}
