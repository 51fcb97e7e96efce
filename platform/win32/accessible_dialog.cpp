/*
 * Adds a description to a window's accessible object while the system's standard object keeps
 * answering everything else. DescribeDialog puts DialogProcedure in front of a dialog's own window
 * procedure and keeps the former one in a window property. When a tool asks for the client object,
 * DialogProcedure hands out a wrapper from NewDescribedObject; other messages go on to the former
 * procedure.
 */
#include "platform/win32/accessible_dialog.h"

#include "platform/win32/accessible_object.h"
#include "platform/win32/accessible_static.h"

namespace {

// Holds the former window procedure; its presence also marks a dialog that is already hooked.
constexpr wchar_t kProcedureProperty[] = L"Brisol.DialogProcedure";

// The system's object for the window, answering everything but the window's own description.
class TDescribedObject final : public TAccessibleObject {
 public:
  // Takes over the caller's reference to `system` without adding one; the destructor releases it.
  TDescribedObject(HWND hwnd, IAccessible* system, std::function<std::wstring()> description)
      : TAccessibleObject(hwnd), system_(system), description_(std::move(description)) {}
  ~TDescribedObject() override { system_->Release(); }

  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    // The description is computed anew at each request, and for the window itself only; a child's
    // comes from the system's object.
    if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) return Text(description_(), description);
    return system_->get_accDescription(child, description);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return system_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return system_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return system_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return system_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }

 private:
  IAccessible* const system_;
  const std::function<std::wstring()> description_;
};

// The former procedure is read first, because WM_NCDESTROY removes the property and the last line
// still needs the value.
LRESULT CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kProcedureProperty));
  // Only the low 32 bits are the id: OBJID_CLIENT is -4, which may arrive zero-extended as
  // 0x00000000FFFFFFFC, and the casts turn that back into -4.
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
    // Without a wrapper the request falls through to the former procedure.
    if (IAccessible* dialog =
            NewDescribedObject(hwnd, [hwnd] { return DialogDescription(hwnd); })) {
      const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, dialog);
      // The result keeps the object alive for the tool, so the reference from its creation is
      // dropped here.
      dialog->Release();
      return result;
    }
  }
  if (message == WM_NCDESTROY) {
    // This is the window's last message, so the hook is undone and the property removed before the
    // window is gone.
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropW(hwnd, kProcedureProperty);
  }
  return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

}  // namespace

// The caller owns the returned reference; null when the system gives no standard object.
IAccessible* NewDescribedObject(HWND hwnd, std::function<std::wstring()> description) {
  IAccessible* system = nullptr;
  if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&system))) ||
      !system)
    return nullptr;
  return new TDescribedObject(hwnd, system, std::move(description));
}

void DescribeDialog(HWND dialog) {
  // Hooking twice would store DialogProcedure as its own former procedure, and it would then call
  // itself without end.
  if (GetPropW(dialog, kProcedureProperty)) return;
  // Stored before the switch below, since DialogProcedure looks it up for every message.
  SetPropW(dialog, kProcedureProperty,
           reinterpret_cast<HANDLE>(GetWindowLongPtrW(dialog, GWLP_WNDPROC)));
  SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogProcedure));
}
