/*
 * The default handlers return false, leaving the command and enabler untouched.
 */
#include "platform/response_table.h"

bool TEventHandler::HandleCommand(unsigned) {
  return false;
}

bool TEventHandler::HandleCommandEnable(TCommandEnabler&) {
  return false;
}
