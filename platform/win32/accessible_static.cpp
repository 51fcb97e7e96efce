#include "platform/win32/accessible_static.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/win32/accessible_object.h"
#include "platform/windowing/dialog_texts.h"

namespace {

constexpr wchar_t kLabelProperty[] = L"Brisol.Label";
constexpr wchar_t kProcedureProperty[] = L"Brisol.StaticProcedure";

// A static control that shows text, not a picture or a frame.
bool IsTextStatic(HWND hwnd) {
  wchar_t name[16] = L"";
  GetClassNameW(hwnd, name, 16);
  if (CompareStringOrdinal(name, -1, L"Static", -1, TRUE) != CSTR_EQUAL) return false;
  const auto kind = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & SS_TYPEMASK;
  return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE ||
         kind == SS_LEFTNOWORDWRAP;
}

// The control's text as a person reads it (a control that shows its text as it is has no
// mnemonic marks).
std::wstring ShownTextOf(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  const bool mnemonics = !(GetWindowLongPtrW(hwnd, GWL_STYLE) & SS_NOPREFIX);
  return WideText(ShownText(NarrowText(text), mnemonics));
}

// Where `control` is in `dialog`.
TRect PlaceIn(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return TRect(rect.left, rect.top, rect.right, rect.bottom);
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

void PresentDialogTexts(HWND dialog) {
  std::vector<HWND> texts;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsTextStatic(child)) texts.push_back(child);
  std::vector<TRect> places;
  for (HWND control : texts) places.push_back(PlaceIn(dialog, control));
  const TDialogTexts model(std::move(places));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    HWND control = texts[i];
    if (GetPropW(control, kProcedureProperty)) continue;
    if (const int label = model.LabelOf(static_cast<int>(i)); label >= 0)
      SetPropW(control, kLabelProperty, texts[static_cast<std::size_t>(label)]);
    SetPropW(control, kProcedureProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextProcedure));
  }
}
