#pragma once
// A frame's accelerators on Qt: each becomes a shortcut of the window that sends its command,
// for as long as the window lives.

#include <QKeyCombination>
#include <functional>
#include <optional>
#include <vector>

#include "platform/windowing/driver.h"

class QWidget;

// The Qt key combination of a chord; none for a chord Qt has no key for.
std::optional<QKeyCombination> KeyCombinationOf(const TKeyChord& chord);

// Gives `window` a shortcut for every one of `accelerators` that calls `command` with its
// command id while the window is active. Returns how many were made.
int InstallAccelerators(QWidget& window, const std::vector<TAccelerator>& accelerators,
                        const std::function<void(unsigned)>& command);
