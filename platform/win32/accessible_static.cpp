#include "platform/win32/accessible_static.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/win32/accessible_object.h"
#include "platform/windowing/dialog_texts.h"

namespace {

constexpr wchar_t kLabelProperty[] = L"Brisol.Label";
constexpr wchar_t kProcedureProperty[] = L"Brisol.StaticProcedure";

// The control's text as a person reads it (a control that shows its text as it is has no
// mnemonic marks).
std::wstring ShownTextOf(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  const bool mnemonics = !(GetWindowLongPtrW(hwnd, GWL_STYLE) & SS_NOPREFIX);
  return WideText(ShownText(NarrowText(text), mnemonics));
}

// Static text named by its text as shown, after its label's when it has one.
class TTextAccessible final : public TAccessibleObject {
 public:
  TTextAccessible(HWND hwnd, HWND label) : TAccessibleObject(hwnd), label_(label) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    const std::wstring own = ShownTextOf(Window());
    if (!label_ || !IsWindow(label_)) return Text(own, name);
    return Text(ShownTextOf(label_) + L' ' + own, name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    return Number(ROLE_SYSTEM_STATICTEXT, role);
  }

 private:
  const HWND label_;
};

LRESULT CALLBACK TextProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kProcedureProperty));
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
    IAccessible* text =
        new TTextAccessible(hwnd, static_cast<HWND>(GetPropW(hwnd, kLabelProperty)));
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, text);
    text->Release();
    return result;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropW(hwnd, kLabelProperty);
    RemovePropW(hwnd, kProcedureProperty);
  }
  return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

}  // namespace

void PresentDialogTexts(HWND dialog, const std::vector<TDialogText>& texts) {
  // The system makes the controls in template order, each after the last.
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    controls.push_back(child);
  for (std::size_t i = 0; i < controls.size() && i < texts.size(); ++i) {
    HWND control = controls[i];
    if (!texts[i].isText || GetPropW(control, kProcedureProperty)) continue;
    if (const int label = texts[i].label;
        label >= 0 && static_cast<std::size_t>(label) < controls.size())
      SetPropW(control, kLabelProperty, controls[static_cast<std::size_t>(label)]);
    SetPropW(control, kProcedureProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextProcedure));
  }
}
