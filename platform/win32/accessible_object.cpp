/*
 * Gives MSAA objects their lifetime, their helpers for filling in results and a default answer to
 * each IAccessible call. A derived object overrides ChildCount to say how many simple children it
 * has, and ChildId uses that count to check the ids passed to the defaults and the overrides
 * alike. The defaults describe a childless, read-only client area whose place comes from the
 * window's client rectangle. The object deletes itself when its last reference is released, so it
 * must be created with new.
 */
#include "platform/win32/accessible_object.h"

HRESULT TAccessibleObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
  // The caller receives a reference of its own.
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG TAccessibleObject::AddRef() {
  return ++references_;
}

ULONG TAccessibleObject::Release() {
  // The count is kept in a local because the object may be deleted before the return. The
  // decrement is atomic, so just one caller sees it reach 0.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT TAccessibleObject::GetTypeInfoCount(UINT* count) {
  // A count of 0 says there is no type information, in keeping with the E_NOTIMPL answers of the
  // other IDispatch methods.
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT TAccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                  UINT*) {
  return E_NOTIMPL;
}

// With 81 children, ids 0 to 81 are accepted and 82 gives -1. A variant of another type than VT_I4
// is refused before lVal is read, since the union would then hold something else.
long TAccessibleObject::ChildId(const VARIANT& child) const {
  if (child.vt != VT_I4) return -1;
  return child.lVal >= 0 && child.lVal <= ChildCount() ? child.lVal : -1;
}

HRESULT TAccessibleObject::Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // An empty text leaves the result null, so the caller has no string to free.
  if (text.empty()) return S_FALSE;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // The string now belongs to the caller, who frees it with SysFreeString; null here means that
  // the allocation failed.
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT TAccessibleObject::Number(long value, VARIANT* out) {
  if (!out) return E_POINTER;
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

// Unlike Number, this does not check `out`, so callers must have done so.
void TAccessibleObject::ChildVariant(long id, VARIANT* out) {
  out->vt = VT_I4;
  out->lVal = id;
}

HRESULT TAccessibleObject::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  // The window's own object, as the system makes it, leads up the window tree.
  return AccessibleObjectFromWindow(hwnd_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                    reinterpret_cast<void**>(parent));
}

HRESULT TAccessibleObject::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  *count = ChildCount();
  return S_OK;
}

// Id 0 is refused here, although ChildId accepts it: it names this object and not a child.
HRESULT TAccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // Simple children have no object of their own.
  return ChildId(child) > 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT TAccessibleObject::get_accName(VARIANT child, BSTR* name) {
  if (ChildId(child) < 0) return E_INVALIDARG;
  return Text({}, name);
}

HRESULT TAccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  // The result is cleared before the id is checked, so a caller that looks at it after an error
  // finds null. The similar properties below do the same.
  if (value) *value = nullptr;
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  if (description) *description = nullptr;
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  if (ChildId(child) < 0) return E_INVALIDARG;
  return Number(ROLE_SYSTEM_CLIENT, role);
}

HRESULT TAccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  if (ChildId(child) < 0) return E_INVALIDARG;
  return Number(STATE_SYSTEM_READONLY, state);
}

HRESULT TAccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
  if (help) *help = nullptr;
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  if (file) *file = nullptr;
  if (topic) *topic = 0;
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut) *shortcut = nullptr;
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

// VT_EMPTY with S_FALSE means that nothing in the object has the focus; get_accSelection answers
// in the same way.
HRESULT TAccessibleObject::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  child->vt = VT_EMPTY;
  return S_FALSE;
}

HRESULT TAccessibleObject::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  children->vt = VT_EMPTY;
  return S_FALSE;
}

HRESULT TAccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action) *action = nullptr;
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleObject::accSelect(long, VARIANT child) {
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

// Fills in the client area's place for any valid id; an object whose children have places of their
// own must override this.
HRESULT TAccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                       VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  if (ChildId(child) < 0) return E_INVALIDARG;
  RECT rect{};
  if (!GetClientRect(hwnd_, &rect)) return E_FAIL;
  // The rectangle is mapped as two points, its corners. A client area of 180 by 180 whose origin
  // is at (100, 50) on the screen becomes (100, 50, 280, 230), and the width is again 280 - 100 =
  // 180.
  MapWindowPoints(hwnd_, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  *left = rect.left;
  *top = rect.top;
  *width = rect.right - rect.left;
  *height = rect.bottom - rect.top;
  return S_OK;
}

// A valid start gets S_FALSE, as there is nowhere to go from it.
HRESULT TAccessibleObject::accNavigate(long, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  end->vt = VT_EMPTY;
  return ChildId(start) < 0 ? E_INVALIDARG : S_FALSE;
}

HRESULT TAccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  if (!child) return E_POINTER;
  child->vt = VT_EMPTY;
  RECT rect{};
  // If this fails the rectangle stays empty, no point lies in it and the answer is S_FALSE.
  GetClientRect(hwnd_, &rect);
  POINT point{x, y};
  ScreenToClient(hwnd_, &point);
  // The right and bottom edges are outside: in a client area 180 wide, x = 179 hits and x = 180
  // does not.
  if (!PtInRect(&rect, point)) return S_FALSE;
  ChildVariant(CHILDID_SELF, child);
  return S_OK;
}

HRESULT TAccessibleObject::accDoDefaultAction(VARIANT child) {
  return ChildId(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

// Names and values cannot be set by a tool.
HRESULT TAccessibleObject::put_accName(VARIANT, BSTR) {
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::put_accValue(VARIANT, BSTR) {
  return E_NOTIMPL;
}
