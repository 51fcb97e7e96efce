/*
 * Keeps two lists for the whole process, the top-level windows and the modal runs, and finds
 * whether a window is blocked by asking the runs. A run collects the windows it blocks when it is
 * constructed and releases them when it is destroyed. End stops the driver's loop at once only for
 * the innermost looping run; an outer run is just marked as ended, and the destructor of the run
 * inside it passes the stop on.
 */
#include "platform/windowing/modality.h"

#include <algorithm>

#include "platform/windowing/element.h"

namespace {

std::vector<const TWindow*>& TopLevels() {
  static std::vector<const TWindow*> windows;
  return windows;
}

// The runs under way, the innermost last.
std::vector<TModalRun*>& Runs() {
  static std::vector<TModalRun*> runs;
  return runs;
}

bool Contains(const std::vector<const TWindow*>& windows, const TWindow* window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

const TWindow& TopLevelOf(const TWindow& window) {
  const TWindow* top = &window;
  while (top->GetParent() && !top->IsTopLevel()) top = top->GetParent();
  return *top;
}

bool TModalRun::Blocks(const TWindow& topLevel) const {
  return Contains(blocked_, &topLevel);
}

bool IsBlocked(const TWindow& window) {
  const TWindow& top = TopLevelOf(window);
  // Every run counts, so a window blocked by two nested runs stays blocked until both have let it
  // go.
  return std::any_of(Runs().begin(), Runs().end(),
                     [&](const TModalRun* run) { return run->Blocks(top); });
}

void TopLevelMade(const TWindow& window) {
  if (!Contains(TopLevels(), &window)) TopLevels().push_back(&window);
}

void TopLevelGone(const TWindow& window) {
  auto& windows = TopLevels();
  windows.erase(std::remove(windows.begin(), windows.end(), &window), windows.end());
  // Runs hold plain pointers, so a window that goes during a run is removed here before the run's
  // destructor could use it.
  for (TModalRun* run : Runs()) {
    auto& blocked = run->blocked_;
    blocked.erase(std::remove(blocked.begin(), blocked.end(), &window), blocked.end());
    if (run->owner_ == &window) run->owner_ = nullptr;
  }
}

TModalRun::TModalRun(TWindow* owner, const TWindow* self) : self_(self) {
  if (owner) {
    owner_ = const_cast<TWindow*>(&TopLevelOf(*owner));
    blocked_.push_back(owner_);
  } else {
    owner_ = nullptr;
    // A snapshot: windows made later, such as a dialog opened from within this run, are not
    // blocked by it.
    for (const TWindow* window : TopLevels())
      if (window != self) blocked_.push_back(window);
  }
  Runs().push_back(this);
  for (const TWindow* window : blocked_) TWindow::TElement::ShowCursors(*window);
}

TModalRun::~TModalRun() {
  ended_ = true;
  auto& runs = Runs();
  runs.erase(std::remove(runs.begin(), runs.end(), this), runs.end());
  const std::vector<const TWindow*> unblocked = std::move(blocked_);
  for (const TWindow* window : unblocked) TWindow::TElement::ShowCursors(*window);
  // An outer run ended while this one ran: its loop goes on to its end now.
  if (TModalRun* outer = InnermostLooping(); outer && outer->ended_) Driver().EndModalLoop();
  // While another run still blocks the owner, the keyboard is left where it is.
  if (owner_ && owner_->GetHandle() && !IsBlocked(*owner_))
    TWindow::TElement::GiveKeyboardBack(*owner_);
}

TModalRun* TModalRun::InnermostLooping() {
  const auto& runs = Runs();
  for (auto it = runs.rbegin(); it != runs.rend(); ++it)
    if ((*it)->looping_) return *it;
  return nullptr;
}

bool TModalRun::Loop() {
  looping_ = true;
  // A run ended before its loop starts never enters the driver's loop. If the driver's loop
  // returns true while this run has not ended, it is entered again.
  while (!ended_ && Driver().RunModalLoop()) {
  }
  looping_ = false;
  return ended_;
}

void TModalRun::End() {
  if (ended_) return;
  ended_ = true;
  if (InnermostLooping() == this) Driver().EndModalLoop();
}
