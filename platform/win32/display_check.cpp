// A Windows program always has its desktop to show its windows on.
#include "platform/display_check.h"

std::string DisplayProblem() {
  return {};
}
