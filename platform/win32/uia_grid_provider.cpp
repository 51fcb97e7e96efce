/*
 * Presents a grid window to UI Automation as a tree of two levels, a root and its cells, and
 * raises events when the grid changes. An element is a small counted object holding a shared state
 * and an index, and navigation, hit tests and lookups make a new one for each answer, so several
 * objects may stand for the same cell. Answers about the grid come from the shared state, and
 * presses and focus requests are handed to it. Raising an event makes a temporary element, passes
 * it to the system and releases it.
 */
#include "platform/win32/uia_grid_provider.h"

#include <algorithm>
#include <atomic>

namespace {

// One element of the grid: the root (index -1) or a cell. The root is also the fragment root
// and the Grid pattern; a cell is also the Invoke and GridItem patterns.
class TGridElement final : public IRawElementProviderSimple,
                           public IRawElementProviderFragment,
                           public IRawElementProviderFragmentRoot,
                           public IGridProvider,
                           public IInvokeProvider,
                           public IGridItemProvider {
 public:
  TGridElement(std::shared_ptr<TAccessibleState> state, int index)
      : state_(std::move(state)), index_(index) {}
  virtual ~TGridElement() = default;

  // IUnknown, once for every interface.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The class derives from every pattern interface, but an element admits only to those of its
    // kind, so a client cannot ask a cell for the grid's size or press the root.
    const bool root = index_ < 0;
    // IUnknown is reachable through several bases, so one is fixed for it: COM compares IUnknown
    // pointers to tell whether two interfaces belong to the same object.
    if (iid == __uuidof(IUnknown) || iid == IID_IRawElementProviderSimple)
      *object = static_cast<IRawElementProviderSimple*>(this);
    else if (iid == IID_IRawElementProviderFragment)
      *object = static_cast<IRawElementProviderFragment*>(this);
    else if (root && iid == IID_IRawElementProviderFragmentRoot)
      *object = static_cast<IRawElementProviderFragmentRoot*>(this);
    else if (root && iid == kIID_IGridProvider)
      *object = static_cast<IGridProvider*>(this);
    else if (!root && iid == kIID_IInvokeProvider)
      *object = static_cast<IInvokeProvider*>(this);
    else if (!root && iid == kIID_IGridItemProvider)
      *object = static_cast<IGridItemProvider*>(this);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object may be deleted before the return; reading
    // references_ again would touch freed memory.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    if (!options) return E_POINTER;
    // Not UseComThreading: Wine 8 deadlocks with it. The state is safe on any thread.
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override {
    if (!provider) return E_POINTER;
    *provider = nullptr;
    const bool root = index_ < 0;
    if (root && pattern == kUiaGridPatternId) *provider = static_cast<IGridProvider*>(this);
    if (!root && pattern == kUiaInvokePatternId) *provider = static_cast<IInvokeProvider*>(this);
    if (!root && pattern == kUiaGridItemPatternId)
      *provider = static_cast<IGridItemProvider*>(this);
    // The pointer handed out carries a reference of its own. A pattern the element lacks is
    // answered with null and S_OK, not with an error.
    if (*provider) AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
    if (!value) return E_POINTER;
    // The value starts as VT_EMPTY and stays so for a property not filled in below, which tells UI
    // Automation that this provider does not supply it.
    VariantInit(value);
    if (!state_->Alive()) return kUiaElementNotAvailable;
    const bool root = index_ < 0;
    const bool focused = state_->HasKeyboard() && index_ == state_->FocusCell();
    switch (property) {
      case kUiaControlTypePropertyId:
        value->vt = VT_I4;
        value->lVal = root ? kUiaDataGridControlTypeId : kUiaDataItemControlTypeId;
        break;
      case kUiaNamePropertyId:
        // The board's window has no text of its own: the root is named by the grid.
        SetText(root ? state_->Name() : state_->CellName(index_), value);
        break;
      case kUiaAutomationIdPropertyId:
        if (!root) SetText(L"Cell" + std::to_wstring(index_), value);
        break;
      case kUiaIsKeyboardFocusablePropertyId:
        SetBool(true, value);
        break;
      case kUiaHasKeyboardFocusPropertyId:
        if (!root) SetBool(focused, value);
        break;
      case kUiaIsEnabledPropertyId:
        // The top-level window is asked because disabling it, as a modal box does to its owner,
        // leaves the enabled flag of the windows inside it unchanged.
        SetBool(IsWindowEnabled(GetAncestor(state_->Window(), GA_ROOT)), value);
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (!host) return E_POINTER;
    *host = nullptr;
    // Only the root stands for a window; a cell has no host and answers null.
    if (index_ >= 0) return S_OK;
    return UiaHostProviderFromHwnd(state_->Window(), host);
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                     IRawElementProviderFragment** element) override {
    if (!element) return E_POINTER;
    *element = nullptr;
    if (!state_->Alive()) return kUiaElementNotAvailable;
    const int count = state_->Count();
    // The value -2 means no neighbour, since -1 already stands for the root. In a grid of 12
    // cells, the next sibling of cell 11 fails 12 < 12, so the target stays -2 and the client gets
    // null with S_OK.
    int target = -2;
    if (index_ < 0) {
      // The root's parent and siblings are its host's.
      if (direction == NavigateDirection_FirstChild && count > 0) target = 0;
      if (direction == NavigateDirection_LastChild && count > 0) target = count - 1;
    } else {
      if (direction == NavigateDirection_Parent) target = -1;
      if (direction == NavigateDirection_NextSibling && index_ + 1 < count) target = index_ + 1;
      if (direction == NavigateDirection_PreviousSibling && index_ > 0) target = index_ - 1;
    }
    if (target != -2) *element = new TGridElement(state_, target);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
    if (!id) return E_POINTER;
    *id = nullptr;
    // The root's comes from its window.
    if (index_ < 0) return S_OK;
    *id = SafeArrayCreateVector(VT_I4, 0, 2);
    if (!*id) return E_OUTOFMEMORY;
    LONG at = 0;
    // This first part asks UI Automation to put the host window's own id in front, so the index
    // need only be unique within the grid. Cell 5 gives the pair kUiaAppendRuntimeId, 5, by which
    // a client recognises two separate objects for cell 5 as one element.
    LONG part = kUiaAppendRuntimeId;
    SafeArrayPutElement(*id, &at, &part);
    at = 1;
    part = index_;
    SafeArrayPutElement(*id, &at, &part);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) override {
    if (!rect) return E_POINTER;
    *rect = UiaRect{};
    if (index_ < 0) return S_OK;
    // UiaRect holds a width and a height, not a right and bottom edge: a cell from 100 to 140
    // across gives left 100 and width 40.
    const RECT cell = state_->CellScreenRect(index_);
    *rect = UiaRect{static_cast<double>(cell.left), static_cast<double>(cell.top),
                    static_cast<double>(cell.right - cell.left),
                    static_cast<double>(cell.bottom - cell.top)};
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
    if (!roots) return E_POINTER;
    *roots = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    if (!state_->Alive()) return kUiaElementNotAvailable;
    if (index_ >= 0) state_->TakeFocus(index_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
    if (!root) return E_POINTER;
    *root = new TGridElement(state_, -1);
    return S_OK;
  }

  // IRawElementProviderFragmentRoot
  HRESULT STDMETHODCALLTYPE
  ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** element) override {
    if (!element) return E_POINTER;
    // The cast drops the fraction, so 120.7 becomes 120. A point that hits no cell yields null
    // with S_OK.
    const int cell = state_->CellAt(POINT{static_cast<LONG>(x), static_cast<LONG>(y)});
    *element = cell >= 0 ? new TGridElement(state_, cell) : nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** element) override {
    if (!element) return E_POINTER;
    *element = state_->HasKeyboard() ? new TGridElement(state_, state_->FocusCell()) : nullptr;
    return S_OK;
  }

  // IGridProvider
  HRESULT STDMETHODCALLTYPE GetItem(int row, int column,
                                    IRawElementProviderSimple** item) override {
    if (!item) return E_POINTER;
    *item = nullptr;
    const TGridShape shape = state_->Shape();
    // Rows and columns count from zero: with 4 rows, row 3 is the last and row 4 is refused.
    // IndexOf below takes the column first, the reverse of this method's own parameters.
    if (row < 0 || column < 0 || column >= shape.columns || row >= shape.rows) return E_INVALIDARG;
    *item = static_cast<IRawElementProviderSimple*>(
        new TGridElement(state_, shape.IndexOf(column, row)));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_RowCount(int* count) override {
    if (!count) return E_POINTER;
    *count = state_->Rows();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) override {
    if (!count) return E_POINTER;
    *count = state_->Columns();
    return S_OK;
  }

  // IInvokeProvider
  HRESULT STDMETHODCALLTYPE Invoke() override {
    if (!state_->Alive()) return kUiaElementNotAvailable;
    // Press reports nothing back, so S_OK means that the request was handed on, not that the grid
    // has changed.
    state_->Press(index_);
    return S_OK;
  }

  // IGridItemProvider
  HRESULT STDMETHODCALLTYPE get_Row(int* row) override {
    // The way back from GetItem: RowOf and ColumnOf must undo IndexOf, or a client would find a
    // cell at a different place from the one it asked for.
    if (!row) return E_POINTER;
    *row = state_->Shape().RowOf(index_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Column(int* column) override {
    if (!column) return E_POINTER;
    *column = state_->Shape().ColumnOf(index_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) override {
    if (!span) return E_POINTER;
    *span = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) override {
    if (!span) return E_POINTER;
    *span = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) override {
    if (!grid) return E_POINTER;
    *grid = new TGridElement(state_, -1);
    return S_OK;
  }

 private:
  static void SetText(const std::wstring& text, VARIANT* value) {
    value->vt = VT_BSTR;
    // The variant gets its own copy of the text, which its receiver frees with VariantClear.
    value->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  static void SetBool(bool on, VARIANT* value) {
    value->vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the bool cannot be stored directly.
    value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
  }

  // Shared ownership keeps the state valid for a client that holds an element after the window has
  // gone; Alive() is then what turns its calls away.
  const std::shared_ptr<TAccessibleState> state_;
  const int index_;
  // Starts at one for the creator. Methods that return a new element pass that reference to the
  // caller, so no AddRef follows the new.
  std::atomic<ULONG> references_{1};
};

// The system's notification event, where it has one.
TUiaRaiseNotificationEvent NotificationFunction() {
  // Looked up at run time, because linking to a function the system lacks would keep the program
  // from starting. The static makes the lookup happen once, even with several threads calling.
  static const auto function = [] {
    HMODULE core = GetModuleHandleW(L"uiautomationcore.dll");
    return core ? reinterpret_cast<TUiaRaiseNotificationEvent>(
                      reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")))
                : nullptr;
  }();
  return function;
}

}  // namespace

IRawElementProviderSimple* NewGridProvider(std::shared_ptr<TAccessibleState> state) {
  return new TGridElement(std::move(state), -1);
}

void RaiseGridEvent(const std::shared_ptr<TAccessibleState>& state, TAccessibleEvent event,
                    int index, const std::string& text) {
  if (!UiaClientsAreListening() || event == TAccessibleEvent::Described) return;
  const bool onCell = event != TAccessibleEvent::Announcement;
  // An announcement speaks for the root, so its index is ignored; the other events need an index
  // that names a cell.
  if (onCell && !state->IsCell(index)) return;
  IRawElementProviderSimple* element = new TGridElement(state, onCell ? index : -1);
  switch (event) {
    case TAccessibleEvent::FocusGained:
    case TAccessibleEvent::FocusMoved:
      UiaRaiseAutomationEvent(element, kUiaAutomationFocusChangedEventId);
      break;
    case TAccessibleEvent::CellChanged: {
      // The old name is not known here, so it is sent as an empty variant.
      VARIANT before;
      VariantInit(&before);
      VARIANT after;
      after.vt = VT_BSTR;
      const std::wstring name = state->CellName(index);
      after.bstrVal = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
      UiaRaiseAutomationPropertyChangedEvent(element, kUiaNamePropertyId, before, after);
      VariantClear(&after);
      break;
    }
    case TAccessibleEvent::Announcement:
      if (TUiaRaiseNotificationEvent notify = NotificationFunction()) {
        const std::wstring wide = WideText(text);
        BSTR words = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        BSTR activity = SysAllocString(L"Brisol.Moves");
        notify(element, NotificationKind_ActionCompleted, NotificationProcessing_All, words,
               activity);
        // The call does not take over the strings, so they are freed here.
        SysFreeString(activity);
        SysFreeString(words);
      }
      break;
    case TAccessibleEvent::Described:
      break;
  }
  // Gives up the creator's reference. If UI Automation took one of its own while the event was
  // raised, the element lives on until that is released.
  element->Release();
}
