// On Windows the system draws the caption, the border and the menu bar as part of the window,
// so the metrics are the system's own and a frame sized from them gets its client area.
#include "platform/system_metrics.h"

#include "platform/win32/system.h"

TSystemMetricsSource SystemMetricsSource = SystemMetric;

int GetSystemMetrics(int index) {
  return SystemMetricsSource(index);
}
