/*
 * Answers MSAA calls about a grid window from a shared TAccessibleState, so reads come from copied
 * data and not from the grid. The table object checks child ids with ChildId, turns them into cell
 * indexes (id minus one), and hands presses and focus moves to the state, which posts them to the
 * window. The announcer reads the last announcement from the same state. Both objects share
 * ownership of the state, so it outlives the window while a tool holds one of them.
 */
#include "platform/win32/accessible_grid_msaa.h"

#include <optional>

#include "platform/win32/accessible_object.h"

namespace {

class TGridAccessible final : public TAccessibleObject {
 public:
  // The base is initialised before state_, so the window is read from the pointer before it is
  // moved away.
  explicit TGridAccessible(std::shared_ptr<TAccessibleState> state)
      : TAccessibleObject(state->Window()), state_(std::move(state)) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const long id = ChildId(child);
    if (id < 0) return E_INVALIDARG;
    // Child 5 reads the name of cell 4. A cell gone since the id was checked has an empty name,
    // which Text answers with S_FALSE.
    return Text(id == CHILDID_SELF ? state_->Name() : state_->CellName(id - 1), name);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const long id = ChildId(child);
    if (id < 0) return E_INVALIDARG;
    return Number(id == CHILDID_SELF ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL, role);
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const long id = ChildId(child);
    if (id < 0) return E_INVALIDARG;
    long bits = STATE_SYSTEM_FOCUSABLE;
    if (id == CHILDID_SELF) {
      if (!IsWindowVisible(Window())) bits |= STATE_SYSTEM_INVISIBLE;
    } else if (id - 1 == state_->FocusCell() && state_->HasKeyboard()) {
      // The grid keeps a focus cell even when the keyboard is elsewhere, so both conditions must
      // hold.
      bits |= STATE_SYSTEM_FOCUSED;
    }
    // A modal dialog disables the top-level window, which IsWindowEnabled on the grid's own window
    // would not show, so the root is asked.
    if (!IsWindowEnabled(GetAncestor(Window(), GA_ROOT))) bits |= STATE_SYSTEM_UNAVAILABLE;
    return Number(bits, state);
  }

  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    if (!state_->HasKeyboard()) return S_FALSE;
    ChildVariant(state_->FocusCell() + 1, child);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    const long id = ChildId(child);
    if (id < 0) return E_INVALIDARG;
    if (id == CHILDID_SELF) return Text({}, action);
    return Text(L"Press", action);
  }

  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const long id = ChildId(child);
    if (id < 0) return E_INVALIDARG;
    if (id == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
    // S_OK means the press was handed over, not that it has happened: the window acts on it later,
    // from its message loop.
    state_->Press(id - 1);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    const long id = ChildId(child);
    // Zero is refused along with bad ids: the focus can be put on a cell but not on the table.
    if (id <= 0) return E_INVALIDARG;
    if (flags != SELFLAG_TAKEFOCUS) return DISP_E_MEMBERNOTFOUND;
    state_->TakeFocus(id - 1);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    const long id = ChildId(child);
    if (id <= 0) return TAccessibleObject::accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_POINTER;
    const RECT rect = state_->CellScreenRect(id - 1);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    end->vt = VT_EMPTY;
    const long id = ChildId(start);
    if (id < 0) return E_INVALIDARG;
    const long target = Neighbour(id, direction);
    if (target <= 0) return S_FALSE;
    ChildVariant(target, end);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    const HRESULT inside = TAccessibleObject::accHitTest(x, y, child);
    if (inside != S_OK) return inside;
    // A point inside the window but on no cell keeps the answer the base put in child.
    const int cell = state_->CellAt(POINT{x, y});
    if (cell >= 0) ChildVariant(cell + 1, child);
    return S_OK;
  }

 private:
  // Once the window is gone the count is 0, so ChildId rejects every cell id and the cell methods
  // stop there.
  long ChildCount() const override { return state_->Alive() ? state_->Count() : 0; }

  // The child a step from `id` leads to (NAVDIR_*), or 0 for none. Children count from 1.
  long Neighbour(long id, long direction) const {
    using Step = TGridShape::TStep;
    const TGridShape shape = state_->Alive() ? state_->Shape() : TGridShape{};
    std::optional<Step> step;
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
        if (id == CHILDID_SELF) step = Step::First;
        break;
      case NAVDIR_LASTCHILD:
        if (id == CHILDID_SELF) step = Step::Last;
        break;
      case NAVDIR_NEXT:
        step = Step::Next;
        break;
      case NAVDIR_PREVIOUS:
        step = Step::Previous;
        break;
      case NAVDIR_RIGHT:
        step = Step::Right;
        break;
      case NAVDIR_LEFT:
        step = Step::Left;
        break;
      case NAVDIR_DOWN:
        step = Step::Down;
        break;
      case NAVDIR_UP:
        step = Step::Up;
        break;
      default:
        break;
    }
    // From the table only its first and last child can be reached; from a cell those two
    // directions set no step.
    if (!step || (id == CHILDID_SELF && *step != Step::First && *step != Step::Last)) return 0;
    // Ids become indexes and back: from child 5, index 4, a neighbour at index 5 returns 6, and -1
    // returns 0.
    return shape.Neighbour(static_cast<int>(id) - 1, *step) + 1;
  }

  const std::shared_ptr<TAccessibleState> state_;
};

// The words come from the board: the announcer's place is the board's, its parent the board's
// table.
class TAnnouncerAccessible final : public TAccessibleObject {
 public:
  explicit TAnnouncerAccessible(std::shared_ptr<TAccessibleState> state)
      : TAccessibleObject(state->Window()), state_(std::move(state)) {}

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    // Asks the window for its client object, so the parent is the board's table and not the window
    // object the base gives.
    return AccessibleObjectFromWindow(Window(), static_cast<DWORD>(OBJID_CLIENT),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    return Text(state_->Announcement(), name);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (ChildId(child) < 0) return E_INVALIDARG;
    return Number(ROLE_SYSTEM_ALERT, role);
  }

 private:
  const std::shared_ptr<TAccessibleState> state_;
};

}  // namespace

// The object starts with one reference, which the caller owns and must release.
IAccessible* NewGridAccessible(std::shared_ptr<TAccessibleState> state) {
  return new TGridAccessible(std::move(state));
}

IAccessible* NewAnnouncerAccessible(std::shared_ptr<TAccessibleState> state) {
  return new TAnnouncerAccessible(std::move(state));
}
