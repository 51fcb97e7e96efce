#pragma once
// Helpers of the dialog tests: the dialog base units as documented, worked out here from the
// font's metrics, template rectangles in pixels, and running code inside a modal run.

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/handles.h"
#include "platform/qt/static_control.h"

// The desktop's sans-serif font at 8 points: the horizontal unit is the average advance of the
// 52 letters A-Z and a-z, rounded, the vertical one the font's height.
inline QSizeF ExpectedBaseUnits() {
  const QFontMetrics metrics(QFont(QStringLiteral("sans-serif"), 8));
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {std::round(metrics.horizontalAdvance(letters) / 52.0),
          static_cast<double>(metrics.height())};
}

// A template rectangle in pixels: x and width in quarters, y and height in eighths of the
// base units, each rounded to the nearest pixel.
inline QRect ExpectedPixels(int x, int y, int width, int height) {
  const QSizeF units = ExpectedBaseUnits();
  const auto px = [&](int dlu) {
    return static_cast<int>(std::floor(dlu * units.width() / 4 + 0.5));
  };
  const auto py = [&](int dlu) {
    return static_cast<int>(std::floor(dlu * units.height() / 8 + 0.5));
  };
  return QRect(px(x), py(y), px(width), py(height));
}

// The controls of a dialog window in template order.
inline std::vector<QWidget*> ControlsOf(const QWidget& dialog) {
  const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return {children.begin(), children.end()};
}

// Runs `step` once the next modal run has started: as soon as a modal window is up.
inline void WhenModal(std::function<void(QWidget& modal)> step) {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    step(*modal);
  });
  timer->start();
}

// The text of the dialog's static control `id`, "(none)" when there is no such control.
inline std::string StaticText(const TDialog& dialog, int id) {
  const auto* control = dynamic_cast<const StaticControl*>(WidgetOf(dialog.GetDlgItem(id)));
  return control ? control->Text().toStdString() : "(none)";
}
