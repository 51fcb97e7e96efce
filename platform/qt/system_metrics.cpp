#include "platform/system_metrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>

namespace {

// The height of a one-line menu bar drawn inside a window, as the current style and font make
// it: a bar holding one item is measured, which is the height every single-line bar has. A
// window's layout gives its bar the height for the bar's width, which some styles ("Windows")
// make a pixel more than the bar's own size hint.
int MenuBarHeight() {
  QMenuBar bar;
  bar.setNativeMenuBar(false);
  bar.addAction(QStringLiteral("&Game"));
  return bar.heightForWidth(bar.sizeHint().width());
}

int PlatformMetric(int index) {
  switch (index) {
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CYCAPTION:
      return 0;
    case SM_CYMENU:
      return MenuBarHeight();
    case SM_CXSMICON:
    case SM_CYSMICON:
      return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    default:
      return 0;
  }
}

}  // namespace

TSystemMetricsSource SystemMetricsSource = PlatformMetric;

int GetSystemMetrics(int index) {
  return SystemMetricsSource(index);
}
