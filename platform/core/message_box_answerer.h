#pragma once
// What every backend's message box shares: the parts of a box's type and the answerer that
// tests set in place of the screen.

#include <optional>

#include "platform/message_box.h"

inline constexpr unsigned kMessageBoxButtonMask = 0x0Fu;
inline constexpr unsigned kMessageBoxIconMask = 0xF0u;

// The set answerer's answer to `call`; none while no answerer is set.
std::optional<int> AnswerMessageBoxForTest(const MessageBoxCall& call);
