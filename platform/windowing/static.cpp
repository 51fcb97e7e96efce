// A static control: the object takes over its dialog's control and reads and writes its text.
#include "platform/static.h"

#include <cstring>
#include <string>

#include "platform/core/utf8.h"
#include "platform/dialog.h"
#include "platform/windowing/driver.h"

TStatic::TStatic(TWindow* parent, int resourceId, unsigned, TModule* module)
    : TWindow(parent, nullptr, module), id_(resourceId) {}

bool TStatic::Create() {
  if (IsWindow()) return true;
  const auto* dialog = dynamic_cast<const TDialog*>(GetParent());
  // The control must already exist, so this fails until the dialog has its element.
  if (!dialog || !dialog->GetDlgItem(id_)) return false;
  return TWindow::Create();
}

THandle TStatic::CreateHandle(THandle) {
  // Makes nothing new: the dialog's own control becomes this object's element. The reference cast
  // would throw for another kind of parent, which Create has ruled out.
  return dynamic_cast<const TDialog&>(*GetParent()).GetDlgItem(id_);
}

int TStatic::GetWindowTextA(char* buffer, int maxChars) const {
  if (buffer == nullptr || maxChars < 1) return 0;
  const std::string text = GetHandle() ? Driver().Text(GetHandle()) : std::string();
  // maxChars counts the terminator: a buffer of 5 leaves a limit of 4 bytes. Sizes below 1 were
  // turned away above, before the subtraction could wrap.
  const std::size_t length = Utf8PrefixLength(text, static_cast<std::size_t>(maxChars - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

void TStatic::SetWindowTextA(const char* text) {
  if (GetHandle() && text) Driver().SetText(GetHandle(), text);
}
