#pragma once
// A grid window to UI Automation: a data grid whose fragments are its cells, row by row, as data
// items with the same names as MSAA gives them, the Invoke pattern (a press, posted to the
// window) and the GridItem pattern; the window's own provider hosts it. The provider is called
// from UI Automation's threads and reads only the window's TAccessibleState.

#include <memory>
#include <string>

#include "platform/win32/accessible_state.h"
#include "platform/win32/uia_interfaces.h"

// The grid's root element.
IRawElementProviderSimple* NewGridProvider(std::shared_ptr<TAccessibleState> state);

// Raises the UI Automation events of a change of the grid, when a client listens: a cell's new
// name, the focus on a cell, or an announcement as a notification where the system has them.
void RaiseGridEvent(const std::shared_ptr<TAccessibleState>& state, TAccessibleEvent event,
                    int index, const std::string& text);
