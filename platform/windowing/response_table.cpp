// The command chain's base: an object that handles no command of its own.
#include "platform/response_table.h"

bool TEventHandler::HandleCommand(unsigned) {
  return false;
}

bool TEventHandler::HandleCommandEnable(TCommandEnabler&) {
  return false;
}
