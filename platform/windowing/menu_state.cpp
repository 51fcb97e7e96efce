/*
 * Sends a recording enabler along the frame's command chain and returns what was written into it,
 * or nothing if the chain did not take it.
 */
#include "platform/windowing/menu_state.h"

namespace {

// An enabler that notes what it is told.
class TStateEnabler final : public TCommandEnabler {
 public:
  explicit TStateEnabler(unsigned id) : TCommandEnabler(id) {}
  void Enable(bool enable) override { state.enabled = enable; }
  // Any value other than Checked counts as not checked.
  void SetCheck(int check) override { state.checked = check == Checked; }
  void SetRadioCheck(bool chosen) override {
    state.radio = true;
    state.checked = chosen;
  }
  TMenuItemState state;
};

}  // namespace

std::optional<TMenuItemState> MenuItemState(TFrameWindow& frame, unsigned id) {
  TStateEnabler enabler(id);
  if (!frame.RouteCommandEnable(enabler)) return std::nullopt;
  return enabler.state;
}
