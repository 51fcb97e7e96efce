/*
 * Keeps a copy of what each asked-for grid window shows, so that tools can be answered on other
 * threads without touching the grid. Of finds or makes the state in a registry keyed by window;
 * Refresh and the setters fill it on the window's thread, and the reads return copies. One lock
 * guards the registry and another each state's contents, and the two are never held together.
 * Forget removes the entry, while holders of the pointer keep a state marked as dead.
 */
#include "platform/win32/accessible_state.h"

#include <map>

#include "platform/win32/accessibility.h"
#include "platform/win32/dpi.h"

namespace {

// The states tools have asked for, by window.
std::mutex registryMutex;
// Callers hold registryMutex for as long as they use the map.
std::map<HWND, std::shared_ptr<TAccessibleState>>& Registry() {
  static std::map<HWND, std::shared_ptr<TAccessibleState>> states;
  return states;
}

}  // namespace

// Must run on the window's thread: it reads the grid, and its lookup and insertion take the lock
// separately.
std::shared_ptr<TAccessibleState> TAccessibleState::Of(HWND hwnd) {
  if (std::shared_ptr<TAccessibleState> existing = Existing(hwnd)) return existing;
  const TAccessibleGrid* grid = AccessibleGridOf(hwnd);
  if (!grid) return nullptr;
  auto state = std::make_shared<TAccessibleState>(hwnd);
  state->Refresh(*grid);
  const std::lock_guard lock(registryMutex);
  // Entered only after Refresh, so other threads never find a state without its cells.
  Registry()[hwnd] = state;
  return state;
}

std::shared_ptr<TAccessibleState> TAccessibleState::Existing(HWND hwnd) {
  const std::lock_guard lock(registryMutex);
  const auto found = Registry().find(hwnd);
  return found == Registry().end() ? nullptr : found->second;
}

bool TAccessibleState::Forget(HWND hwnd) {
  std::shared_ptr<TAccessibleState> state;
  {
    const std::lock_guard lock(registryMutex);
    const auto found = Registry().find(hwnd);
    if (found == Registry().end()) return false;
    // Keeps the state alive past the erase, so its own lock can be taken once the registry's is
    // released.
    state = found->second;
    Registry().erase(found);
  }
  const std::lock_guard lock(state->mutex_);
  state->alive_ = false;
  return state->servedToUia_;
}

// Gathers the texts and rectangles before locking, so readers wait only for a short exchange and
// find either the old cells or the new.
void TAccessibleState::Refresh(const TAccessibleGrid& grid) {
  const TGridShape shape = grid.Shape();
  std::vector<TCell> cells(static_cast<std::size_t>(shape.Count()));
  for (int index = 0; index < shape.Count(); ++index) {
    TCell& cell = cells[static_cast<std::size_t>(index)];
    cell.name = WideText(grid.CellText(index));
    cell.rect = grid.CellRect(index);
  }
  std::wstring name = WideText(grid.Name());
  const std::lock_guard lock(mutex_);
  name_ = std::move(name);
  shape_ = shape;
  focus_ = grid.FocusIndex();
  cells_ = std::move(cells);
}

void TAccessibleState::SetCellName(int index, const std::string& name) {
  const std::lock_guard lock(mutex_);
  if (index >= 0 && static_cast<std::size_t>(index) < cells_.size())
    cells_[static_cast<std::size_t>(index)].name = WideText(name);
}

// An index outside the cells leaves the focus cell as it was.
void TAccessibleState::SetFocusCell(int index) {
  const std::lock_guard lock(mutex_);
  if (index >= 0 && static_cast<std::size_t>(index) < cells_.size()) focus_ = index;
}

void TAccessibleState::SetAnnouncement(const std::string& text) {
  const std::lock_guard lock(mutex_);
  announcement_ = WideText(text);
}

bool TAccessibleState::Alive() const {
  const std::lock_guard lock(mutex_);
  return alive_;
}

std::wstring TAccessibleState::Name() const {
  const std::lock_guard lock(mutex_);
  return name_;
}

TGridShape TAccessibleState::Shape() const {
  const std::lock_guard lock(mutex_);
  return shape_;
}

int TAccessibleState::Count() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(cells_.size());
}

int TAccessibleState::FocusCell() const {
  const std::lock_guard lock(mutex_);
  return focus_;
}

std::wstring TAccessibleState::CellName(int index) const {
  const std::lock_guard lock(mutex_);
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return {};
  return cells_[static_cast<std::size_t>(index)].name;
}

RECT TAccessibleState::CellScreenRect(int index) const {
  RECT rect{};
  {
    const std::lock_guard lock(mutex_);
    if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return rect;
    const TRect& cell = cells_[static_cast<std::size_t>(index)].rect;
    rect = RECT{cell.left, cell.top, cell.right, cell.bottom};
  }
  // Scaled to the device's coordinates first, then moved to the screen; the count of 2 passes the
  // rectangle's corners as two points.
  rect = DeviceRect(hwnd_, rect);
  MapWindowPoints(hwnd_, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int TAccessibleState::CellAt(POINT screen) const {
  if (!ScreenToClient(hwnd_, &screen)) return -1;
  // The cells' rectangles are in the program's coordinates, the point in the device's.
  const int scale = WindowScale(hwnd_);
  // Negative values are kept out of the division, which rounds towards zero: at scale 2, 65
  // becomes 32, but -1 would become 0 and seem to lie inside the window.
  screen.x = screen.x >= 0 ? screen.x / scale : -1;
  screen.y = screen.y >= 0 ? screen.y / scale : -1;
  const std::lock_guard lock(mutex_);
  std::vector<TRect> places;
  for (const TCell& cell : cells_) places.push_back(cell.rect);
  return TGridShape::CellAt(places, TPoint{screen.x, screen.y});
}

std::wstring TAccessibleState::Announcement() const {
  const std::lock_guard lock(mutex_);
  return announcement_;
}

bool TAccessibleState::HasKeyboard() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Asks about the window's own thread, since GetFocus would see only the calling thread's
  // windows.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(hwnd_, nullptr), &info)) return false;
  return info.hwndFocus == hwnd_;
}

void TAccessibleState::Press(int index) const {
  PostMessageW(hwnd_, PressMessage(), static_cast<WPARAM>(index), 0);
}

void TAccessibleState::TakeFocus(int index) const {
  PostMessageW(hwnd_, FocusMessage(), static_cast<WPARAM>(index), 0);
}

UINT TAccessibleState::PressMessage() {
  // Registered by name, so the number cannot clash with the window's own WM_USER or WM_APP
  // messages.
  static const UINT message = RegisterWindowMessageW(L"Brisol.AccessiblePress");
  return message;
}

UINT TAccessibleState::FocusMessage() {
  static const UINT message = RegisterWindowMessageW(L"Brisol.AccessibleFocus");
  return message;
}
