/*
 * Keeps one process-wide answerer, which the setter replaces and each query calls, or reports no
 * answer while it is empty.
 */
#include "platform/core/message_box_answerer.h"

#include <utility>

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

}  // namespace

std::optional<int> AnswerMessageBoxForTest(const MessageBoxCall& call) {
  if (!Answerer()) return std::nullopt;
  return Answerer()(call);
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer() = std::move(answerer);
}
