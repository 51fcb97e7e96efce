#pragma once
// The Qt objects behind the opaque handles, and the handles of Qt objects: a window handle is
// its element's QWidget, a device context's surface is a QPainter.

#include <QPainter>
#include <QRect>
#include <QWidget>

#include "platform/geometry.h"
#include "platform/native.h"

inline QWidget* WidgetOf(THandle handle) {
  return reinterpret_cast<QWidget*>(handle);
}

inline THandle HandleOf(QWidget* widget) {
  return reinterpret_cast<THandle>(widget);
}

inline QPainter* PainterOf(TDCHandle surface) {
  return reinterpret_cast<QPainter*>(surface);
}

inline TDCHandle SurfaceOf(QPainter& painter) {
  return reinterpret_cast<TDCHandle>(&painter);
}

inline TRect RectOf(const QRect& rect) {
  return TRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
}

inline QRect QRectOf(const TRect& rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}
