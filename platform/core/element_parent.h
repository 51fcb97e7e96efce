#pragma once
// Moving a window's element under another one, which each backend does on its own window
// system.

#include "platform/native.h"

// Makes `parent`'s element the parent of `element`'s; both exist.
void SetElementParent(THandle element, THandle parent);
