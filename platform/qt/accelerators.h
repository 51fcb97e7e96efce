#pragma once
// Accelerator tables on Qt: each entry of the table becomes a shortcut of a window that sends
// the entry's command id on, for as long as the window lives.

#include <QKeyCombination>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/module.h"
#include "platform/winres/accelerator_table.h"

class QWidget;

// The key and modifiers of an entry; nothing for an entry this platform cannot express (a key
// given as a character, or a virtual key with no Qt counterpart).
std::optional<QKeyCombination> AcceleratorKey(const AcceleratorEntry& entry);

// Gives `window` a shortcut for every one of `entries` that calls `command` with the entry's
// command id while the window is active. Returns how many were made.
int InstallAccelerators(QWidget& window, const std::vector<AcceleratorEntry>& entries,
                        const std::function<void(unsigned)>& command);

// Gives `window` a shortcut for every entry of accelerator table `id` of `module` that calls
// `command` with the entry's command id while the window is active. Returns how many were made;
// a missing or damaged table makes none.
int InstallAccelerators(QWidget& window, std::uint16_t id, const TModule& module,
                        const std::function<void(unsigned)>& command);
