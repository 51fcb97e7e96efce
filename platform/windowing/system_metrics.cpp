/*
 * Answers metric queries through a replaceable source, which asks the driver unless another is
 * set.
 */
#include "platform/system_metrics.h"

#include "platform/windowing/driver.h"

namespace {

int DriverMetric(int index) {
  return Driver().SystemMetric(index);
}

}  // namespace

TSystemMetricsSource SystemMetricsSource = DriverMetric;

int GetSystemMetrics(int index) {
  return SystemMetricsSource(index);
}
