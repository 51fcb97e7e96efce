#include "platform/win32/accessible_static.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/accessible_dialog.h"
#include "platform/win32/accessible_object.h"
#include "platform/windowing/dialog_texts.h"

namespace {

constexpr wchar_t kLabelProperty[] = L"Brisol.Label";
constexpr wchar_t kProcedureProperty[] = L"Brisol.StaticProcedure";

// What a static control shows: text, a picture (an icon or a bitmap), or a line or a frame.
enum class TStaticKind { None, Text, Picture, Line };

TStaticKind StaticKindOf(HWND hwnd) {
  wchar_t name[16] = L"";
  GetClassNameW(hwnd, name, 16);
  if (CompareStringOrdinal(name, -1, L"Static", -1, TRUE) != CSTR_EQUAL) return TStaticKind::None;
  const auto kind = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & SS_TYPEMASK;
  switch (kind) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
      return TStaticKind::Text;
    case SS_ICON:
    case SS_BITMAP:
    case SS_ENHMETAFILE:
      return TStaticKind::Picture;
    default:
      return TStaticKind::Line;
  }
}

bool IsTextStatic(HWND hwnd) {
  return StaticKindOf(hwnd) == TStaticKind::Text;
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

// Static text named by its text as shown, after its label's when it has one; a picture or a
// line, unnamed: the system would name it by its text, which for an icon is its resource number
// and for a line whatever the template left there ("Frame2").
class TStaticAccessible final : public TAccessibleObject {
 public:
  TStaticAccessible(HWND hwnd, HWND label) : TAccessibleObject(hwnd), label_(label) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    if (!IsTextStatic(Window())) return Text({}, name);
    const std::wstring own = ShownTextOf(Window());
    if (!label_ || !IsWindow(label_)) return Text(own, name);
    return Text(ShownTextOf(label_) + L' ' + own, name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    switch (StaticKindOf(Window())) {
      case TStaticKind::Picture:
        return Number(ROLE_SYSTEM_GRAPHIC, role);
      case TStaticKind::Line:
        return Number(ROLE_SYSTEM_SEPARATOR, role);
      case TStaticKind::Text:
      case TStaticKind::None:
        break;
    }
    return Number(ROLE_SYSTEM_STATICTEXT, role);
  }

 private:
  const HWND label_;
};

LRESULT CALLBACK StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kProcedureProperty));
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
    IAccessible* text =
        new TStaticAccessible(hwnd, static_cast<HWND>(GetPropW(hwnd, kLabelProperty)));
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

// The controls of `dialog` in the order the system lists them (which screen readers read
// them in).
std::vector<HWND> ControlsOf(HWND dialog) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    controls.push_back(child);
  return controls;
}

std::vector<HWND> TabStops(const std::vector<HWND>& controls) {
  std::vector<HWND> stops;
  for (HWND control : controls)
    if (GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) stops.push_back(control);
  return stops;
}

// Lists the controls of `dialog` as they are seen, top to bottom and left to right, where the
// template lists them in the order they were made; a reader walking the dialog reads them so.
// The tab stops keep their order (the tab order is the list's), or nothing moves.
void PutInVisualOrder(HWND dialog) {
  std::vector<HWND> controls = ControlsOf(dialog);
  const std::vector<HWND> stops = TabStops(controls);
  std::stable_sort(controls.begin(), controls.end(), [dialog](HWND a, HWND b) {
    const TRect first = PlaceIn(dialog, a);
    const TRect second = PlaceIn(dialog, b);
    return first.top != second.top ? first.top < second.top : first.left < second.left;
  });
  if (TabStops(controls) != stops) return;
  HWND after = HWND_TOP;
  for (HWND control : controls) {
    SetWindowPos(control, after, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOOWNERZORDER);
    after = control;
  }
}

// What a dialog's texts are, from its template, for as long as the dialog lives: its text
// controls in the template's order and which of them labels which by their template places.
struct TDialogReading {
  std::vector<HWND> texts;
  TDialogTexts model;
};
constexpr wchar_t kReadingProperty[] = L"Brisol.DialogTexts";

}  // namespace

void PresentDialogTexts(HWND dialog, const std::vector<TDialogText>& texts) {
  // The system made the controls in template order; the texts' labels are the template's.
  const std::vector<HWND> controls = ControlsOf(dialog);
  std::vector<HWND> textControls;
  std::vector<TRect> places;
  for (std::size_t i = 0; i < controls.size() && i < texts.size(); ++i) {
    HWND control = controls[i];
    if (texts[i].isText) {
      textControls.push_back(control);
      places.push_back(texts[i].place);
    }
    if (StaticKindOf(control) == TStaticKind::None || GetPropW(control, kProcedureProperty))
      continue;
    if (const int label = texts[i].label;
        label >= 0 && static_cast<std::size_t>(label) < controls.size())
      SetPropW(control, kLabelProperty, controls[static_cast<std::size_t>(label)]);
    SetPropW(control, kProcedureProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StaticProcedure));
  }
  ForgetDialogTexts(dialog);
  SetPropW(dialog, kReadingProperty,
           new TDialogReading{std::move(textControls), TDialogTexts(std::move(places))});
  PutInVisualOrder(dialog);
  DescribeDialog(dialog);
}

std::wstring DialogDescription(HWND dialog) {
  const auto* reading = static_cast<const TDialogReading*>(GetPropW(dialog, kReadingProperty));
  if (!reading) return {};
  std::vector<std::string> shown;
  for (HWND control : reading->texts) shown.push_back(NarrowText(ShownTextOf(control)));
  return WideText(reading->model.Description(shown));
}

void ForgetDialogTexts(HWND dialog) {
  delete static_cast<TDialogReading*>(RemovePropW(dialog, kReadingProperty));
}
