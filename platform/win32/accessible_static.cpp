/*
 * Gives a dialog's text controls an accessible name by subclassing them. PresentDialogTexts
 * gathers the text statics, stores each one's label and old window procedure as window properties,
 * then puts TextProcedure in front. From then on a WM_GETOBJECT for the client area is answered
 * with a new TTextAccessible, which reads the texts at the time of the call, so a changed number
 * is reported as it stands. Other messages go on to the old procedure, and WM_NCDESTROY undoes the
 * subclassing.
 */
#include "platform/win32/accessible_static.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/win32/accessible_object.h"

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

// The text as a person reads it: "&&" is "&", a single "&" only marks the next letter (unless
// the control shows its text as it is), and line breaks are spaces.
std::wstring ShownText(HWND hwnd) {
  // One character more than the length, for the terminating null; the resize then cuts the string
  // to what was really copied, which is nothing on failure.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  const bool mnemonics = !(GetWindowLongPtrW(hwnd, GWL_STYLE) & SS_NOPREFIX);
  std::wstring shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    // The character after the mark is taken as it is, so "R&&D" gives "R&D" and "&Name" gives
    // "Name"; a lone "&" at the very end stays.
    if (mnemonics && c == L'&' && i + 1 < text.size()) c = text[++i];
    if (c == L'\r' || c == L'\n' || c == L'\t') c = L' ';
    // Leading spaces and repeats are dropped, so "\r\n" becomes one space.
    if (c == L' ' && (shown.empty() || shown.back() == L' ')) continue;
    shown += c;
  }
  while (!shown.empty() && shown.back() == L' ') shown.pop_back();
  return shown;
}

RECT RectIn(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The text control directly to the left of `control` on its line, if any.
HWND LabelOf(HWND dialog, HWND control, const std::vector<HWND>& texts) {
  const RECT own = RectIn(dialog, control);
  const LONG middle = (own.top + own.bottom) / 2;
  HWND label = nullptr;
  LONG labelRight = 0;
  for (HWND other : texts) {
    if (other == control) continue;
    const RECT rect = RectIn(dialog, other);
    // A label may touch the control but not overlap it, and must span the control's middle height:
    // with own.top 20 and own.bottom 30, a text from 18 to 26 holds the middle, 25. Of several,
    // the one reaching furthest right is nearest and wins.
    if (rect.right > own.left || middle < rect.top || middle >= rect.bottom) continue;
    if (!label || rect.right > labelRight) {
      label = other;
      labelRight = rect.right;
    }
  }
  return label;
}

// Static text named by its text as shown, after its label's when it has one.
class TTextAccessible final : public TAccessibleObject {
 public:
  TTextAccessible(HWND hwnd, HWND label) : TAccessibleObject(hwnd), label_(label) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    const std::wstring own = ShownText(Window());
    // A client can hold this object after the label's window is gone; the name is then the
    // control's own text.
    if (!label_ || !IsWindow(label_)) return Text(own, name);
    return Text(ShownText(label_) + L' ' + own, name);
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
  // Object ids are negative 32-bit numbers, so only the low half of a 64-bit lParam is compared.
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
    IAccessible* text =
        new TTextAccessible(hwnd, static_cast<HWND>(GetPropW(hwnd, kLabelProperty)));
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, text);
    // The result keeps a reference of its own, so the one from new is given up here.
    text->Release();
    return result;
  }
  if (message == WM_NCDESTROY) {
    // The last message a window gets. The old procedure was read above, before its property goes,
    // and still receives this message below.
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
  for (HWND control : texts) {
    // Already subclassed: a second pass would store TextProcedure as its own predecessor, and it
    // would call itself without end.
    if (GetPropW(control, kProcedureProperty)) continue;
    if (HWND label = LabelOf(dialog, control, texts)) SetPropW(control, kLabelProperty, label);
    // Stored before the procedure is swapped, since TextProcedure looks it up for every message.
    SetPropW(control, kProcedureProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextProcedure));
  }
}
