#pragma once
// The system metrics the main frame builds its size from. On Win32 they are the system's own. On
// Qt the window manager draws the caption and the border of top-level windows itself, outside
// the window's own geometry, so the metrics of those parts are 0 there; either way a frame sized
// from them gets exactly the client area it asks for under its menu bar.

#include "platform/windef.h"

// The value of metric `index`, in logical pixels; 0 for a metric this platform does not know.
// SM_CYMENU and the small-icon sizes need the application object to exist.
int GetSystemMetrics(int index);

// Where GetSystemMetrics takes its values from: this platform's metrics, unless a test puts
// other ones here (to size a frame by metrics this platform never reports).
using TSystemMetricsSource = int (*)(int index);
extern TSystemMetricsSource SystemMetricsSource;
