/*
 * Turns accelerator table entries into Qt shortcuts. The overload taking a module finds and parses
 * the table, then hands its entries to the other overload, which asks AcceleratorKey for each
 * combination and connects a shortcut to the command. Entries without a translation are skipped
 * and not counted.
 */
#include "platform/qt/accelerators.h"

#include <QShortcut>
#include <QWidget>

namespace {

std::optional<Qt::Key> QtKey(std::uint16_t virtualKey) {
  switch (virtualKey) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_F3:
      return Qt::Key_F3;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<QKeyCombination> AcceleratorKey(const AcceleratorEntry& entry) {
  if (!(entry.flags & FVIRTKEY)) return std::nullopt;
  const std::optional<Qt::Key> key = QtKey(entry.key);
  if (!key) return std::nullopt;
  // The flags combine: FCONTROL and FSHIFT with VK_INSERT give Ctrl+Shift+Insert, and none of them
  // leaves the bare key.
  Qt::KeyboardModifiers modifiers;
  if (entry.flags & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (entry.flags & FCONTROL) modifiers |= Qt::ControlModifier;
  if (entry.flags & FALT) modifiers |= Qt::AltModifier;
  return QKeyCombination(modifiers, *key);
}

int InstallAccelerators(QWidget& window, std::uint16_t id, const TModule& module,
                        const std::function<void(unsigned)>& command) {
  const std::optional<ResourceBytes> bytes = module.FindResource(RT_ACCELERATOR, id);
  if (!bytes) return 0;
  const std::optional<std::vector<AcceleratorEntry>> entries = ParseAcceleratorTable(*bytes);
  if (!entries) return 0;
  return InstallAccelerators(window, *entries, command);
}

int InstallAccelerators(QWidget& window, const std::vector<AcceleratorEntry>& entries,
                        const std::function<void(unsigned)>& command) {
  int made = 0;
  for (const AcceleratorEntry& entry : entries) {
    const std::optional<QKeyCombination> key = AcceleratorKey(entry);
    if (!key) continue;
    // The window is the shortcut's parent and deletes it, so nothing here has to keep the pointer.
    auto* shortcut = new QShortcut(QKeySequence(*key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    const unsigned commandId = entry.id;
    // The lambda holds copies, since it runs when the entries and the caller's function may be
    // gone.
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [command, commandId] { command(commandId); });
    ++made;
  }
  return made;
}
