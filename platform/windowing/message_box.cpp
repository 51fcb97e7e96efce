// Message boxes: the answerer of tests; the system's own box, where the driver keeps one; and
// otherwise a box the window layer builds as a dialog (box_layout.h) and runs modally.
#include "platform/message_box.h"

#include <utility>

#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/windowing/box_layout.h"
#include "platform/windowing/dialog_built.h"
#include "platform/windowing/system_bits.h"

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

// The box as a dialog of the window layer's: laid out from what it says, OK or Yes and No its
// buttons. Escape is OK in a box with only OK, and nothing in a question.
class TBoxDialog final : public TDialog {
 public:
  TBoxDialog(TWindow* owner, TBoxSpec spec) : TDialog(owner, 0), spec_(std::move(spec)) {
    TBuilt& built = Built();
    built.fromTemplate = false;
    built.unanswered = spec_.yesNo ? IDNO : IDOK;
    built.layout = [this]() -> std::optional<TDialogLayout> {
      return LayoutOfBox(spec_,
                         Driver().WorkArea(GetParent() ? GetParent()->GetHandle() : nullptr));
    };
  }

  bool HandleCommand(unsigned id) override {
    switch (id) {
      case IDOK:
      case IDYES:
      case IDNO:
        Destroy(static_cast<int>(id));
        return true;
      case IDCANCEL:
        if (!spec_.yesNo) Destroy(IDOK);
        return true;
      default:
        return false;
    }
  }

 private:
  TBoxSpec spec_;
};

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer() = std::move(answerer);
}

int ShowMessageBox(TWindow* owner, const std::string& text, const std::string& caption,
                   unsigned type) {
  const THandle ownerElement = owner ? owner->GetHandle() : nullptr;
  if (Answerer()) return Answerer()(MessageBoxCall{text, caption, type, ownerElement});
  const TBoxSpec spec = BoxSpecOf(text, caption, type);
  int pressed = IDOK;
  if (Driver().NativeMessageBoxes()) {
    const TModalRun run(ownerElement ? owner : nullptr, nullptr);
    pressed = Driver().RunNativeMessageBox(ownerElement, spec);
  } else {
    TBoxDialog box(ownerElement ? owner : nullptr, spec);
    pressed = box.Execute();
  }
  if (!spec.yesNo) return IDOK;
  return pressed == IDYES ? IDYES : IDNO;
}
