// Dialogs: the template is read here, so a damaged one is refused on every system alike. A
// system with a dialog manager of its own makes the window with its controls from it; for the
// others the window layer builds them (dialog_manager.h) and runs the dialog's keys. Either way
// the window layer runs the dialog modally (modality.h).
#include "platform/dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/module.h"
#include "platform/windowing/dialog_built.h"
#include "platform/windowing/element.h"
#include "platform/windowing/resources.h"
#include "platform/windowing/system_bits.h"

namespace {

// The owner a dialog is modal to and placed from: its parent's element, or none.
THandle OwnerOf(const TDialog& dialog) {
  return dialog.GetParent() ? dialog.GetParent()->GetHandle() : nullptr;
}

// Template `resId` of `module` into `built`; false when it is missing or cannot be read.
bool ReadTemplate(const TModule* module, unsigned resId, TDialog::TBuilt& built) {
  built.bytes.clear();
  const std::optional<ResourceBytes> found =
      module ? module->FindResource(RT_DIALOG, static_cast<std::uint16_t>(resId)) : std::nullopt;
  built.parsed = found ? ParseDialogTemplate(*found) : std::nullopt;
  if (built.parsed) built.bytes.assign(found->begin(), found->end());
  return built.parsed.has_value();
}

TDialogSource SourceOf(const TDialog::TBuilt& built, const TModule& module) {
  return TDialogSource{built.bytes, *built.parsed, ResourcesOf(module),
                       TextsOfTemplate(*built.parsed)};
}

bool UsesSystemDialogs(const TDialog::TBuilt& built) {
  return built.fromTemplate && Driver().NativeDialogs();
}

}  // namespace

const TResponseTable<TDialog> TDialog::ResponseTable = {
    {IDOK, &TDialog::CmOk},
    {IDCANCEL, &TDialog::CmCancel},
};

TDialog::TDialog(TWindow* parent, unsigned resId, TModule* module)
    : TWindow(parent, nullptr, module), resId_(resId), built_(std::make_unique<TBuilt>()) {
  built_->layout = [this]() -> std::optional<TDialogLayout> {
    if (!ReadTemplate(GetModule(), resId_, *built_)) return std::nullopt;
    return LayoutOfTemplate(*built_->parsed, Driver().FontBaseUnits(DialogFontOf(*built_->parsed)),
                            ResourcesOf(*GetModule()));
  };
  const auto command = [this](unsigned id) { Element().Command(id); };
  Element().keys = [this, command](const TKeyChord& key) {
    return built_->manager && built_->manager->Key(key, command);
  };
  // The close button, where the caption has one, is Cancel; the dialog closes itself.
  Element().close = [this] {
    if (built_->closable) Element().Command(IDCANCEL);
    return false;
  };
  Element().description = [this] {
    return built_->manager ? built_->manager->Description() : std::string();
  };
  Element().gone = [this] { built_->manager.reset(); };
}

TDialog::~TDialog() {
  Destroy(IDCANCEL);
}

bool TDialog::Create() {
  if (IsWindow()) return true;
  if (GetParent() && !GetParent()->IsWindow()) return false;
  CreateHandle(OwnerOf(*this));
  return IsWindow();
}

THandle TDialog::CreateHandle(THandle owner) {
  TBuilt& built = *built_;
  if (UsesSystemDialogs(built)) {
    if (!ReadTemplate(GetModule(), resId_, built)) return nullptr;
    // The element sets itself up (Created) before the driver returns.
    Driver().CreateNativeDialog(owner, SourceOf(built, *GetModule()), Element());
    return GetHandle();
  }
  std::optional<TDialogLayout> layout = built.layout();
  if (!layout) return nullptr;
  TElementAttr attr;
  attr.kind = layout->kind;
  attr.parent = owner;
  attr.title = layout->caption;
  attr.name = layout->name;
  attr.frame = FrameStyleOf(layout->style);
  attr.systemStyle = layout->style;
  attr.font = layout->font;
  attr.modal = built.running;
  attr.rect = TRect(0, 0, layout->width, layout->height);
  if (layout->position) {
    // The template's position is where the dialog's window goes, its frame and caption
    // included, from the upper-left corner of the owner's client area.
    const TPoint origin =
        owner ? Driver().ClientOrigin(TElement::ClientAreaOf(*GetParent())) : TPoint{};
    attr.rect = TRect(origin.x + layout->position->x, origin.y + layout->position->y,
                      origin.x + layout->position->x + layout->width,
                      origin.y + layout->position->y + layout->height);
    attr.placed = true;
  }
  built.closable = attr.frame.systemMenu;
  const THandle made = Driver().CreateElement(attr, Element());
  if (!made) return nullptr;
  built.manager = std::make_unique<TDialogManager>(made, std::move(*layout));
  Element().Created(made);
  return made;
}

int TDialog::Execute() {
  if (GetParent() && !GetParent()->IsWindow()) return -1;
  // The modal run makes its own window: one made by Create goes first.
  if (IsWindow()) TWindow::Destroy(IDCANCEL);
  TBuilt& built = *built_;
  if (UsesSystemDialogs(built)) {
    if (!ReadTemplate(GetModule(), resId_, built)) return -1;
    TModalRun run(GetParent(), this);
    built.running = true;
    const int result =
        Driver().RunNativeDialog(OwnerOf(*this), SourceOf(built, *GetModule()), Element());
    built.running = false;
    TWindow::Destroy(result);
    return result;
  }
  TModalRun run(GetParent(), this);
  built.running = true;
  built.run = &run;
  built.result = built.unanswered;
  if (!CreateHandle(OwnerOf(*this))) {
    built.running = false;
    built.run = nullptr;
    return -1;
  }
  Driver().Show(GetHandle(), TShowState::Normal);
  built.manager->FocusFirst();
  // When the loop cannot go on, the run ends as Escape would end it, or else unanswered.
  if (!run.Loop()) Element().Command(IDCANCEL);
  if (!run.Ended()) built.result = built.unanswered;
  built.running = false;
  built.run = nullptr;
  const int result = built.result;
  TWindow::Destroy(result);
  return result;
}

void TDialog::Destroy(int retVal) {
  TBuilt& built = *built_;
  if (built.running && IsWindow()) {
    // The modal run ends with retVal; Execute destroys the window once the run is over.
    if (built.run) {
      built.result = retVal;
      built.run->End();
    } else {
      Driver().EndNativeDialog(GetHandle(), retVal);
    }
    return;
  }
  TWindow::Destroy(retVal);
}

void TDialog::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TDialog::CmOk() {
  CloseWindow(IDOK);
}

void TDialog::CmCancel() {
  Destroy(IDCANCEL);
}

bool TDialog::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TWindow::HandleCommand(id);
}

THandle TDialog::KeyboardElement() const {
  return built_->manager ? built_->manager->Focus() : GetHandle();
}

THandle TDialog::GetDlgItem(int childId) const {
  if (!IsWindow()) return nullptr;
  if (built_->manager) return built_->manager->Item(childId);
  return Driver().NativeDialogItem(GetHandle(), childId);
}

void TDialog::SetDlgItemInt(int childId, unsigned value, bool isSigned) const {
  if (THandle item = GetDlgItem(childId))
    Driver().SetText(item,
                     isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value));
}
