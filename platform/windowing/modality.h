#pragma once
// Modal runs. A message box or a dialog run modally blocks its owner's top-level window, or,
// without an owner, every top-level window the program has when it starts; the window layer
// starts every run, so it knows which windows are blocked, whatever the driver or the system
// lets through. A blocked window takes no click, key, command, close request, menu or assistive
// tool's press or focus move, and the pointer over it is the arrow; it gets its own cursor back
// when the block ends. When a run ends, its owner's window is made active again and the window's
// keyboard element (a frame's client) gets the focus: a window manager that would not do so
// itself leaves no keyboard stranded.

#include <vector>

class TWindow;

class TModalRun {
 public:
  // A run of `self` (the dialog or box; null for a system's own box) modal to `owner`'s
  // top-level window, or, with no owner, to every top-level window but `self`.
  TModalRun(TWindow* owner, const TWindow* self);
  // Ends the run, unblocks what it blocked and activates its owner's window.
  ~TModalRun();
  TModalRun(const TModalRun&) = delete;
  TModalRun& operator=(const TModalRun&) = delete;

  // Runs the driver's modal loop until End; false when the loop stopped before (a quit, or
  // nothing more to come), in which case the caller ends the run as Escape would.
  bool Loop();
  // Ends the run: its loop returns once control is back in it.
  void End();
  bool Ended() const { return ended_; }
  bool Blocks(const TWindow& topLevel) const;

 private:
  friend void TopLevelGone(const TWindow& window);
  // The run whose loop is the driver's innermost modal loop, or null.
  static TModalRun* InnermostLooping();

  TWindow* owner_;
  const TWindow* self_;
  std::vector<const TWindow*> blocked_;
  bool ended_ = false;
  bool looping_ = false;
};

// The top-level window `window` belongs to: itself for a frame, a dialog or a window without a
// parent.
const TWindow& TopLevelOf(const TWindow& window);
// Whether a modal run blocks `window`'s top-level window.
bool IsBlocked(const TWindow& window);

// The top-level windows whose elements exist: made, and gone.
void TopLevelMade(const TWindow& window);
void TopLevelGone(const TWindow& window);
