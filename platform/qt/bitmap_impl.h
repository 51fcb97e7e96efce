#pragma once
// A display bitmap on Qt.

#include <QPixmap>

#include "platform/gdi.h"

struct TBitmap::TImpl {
  QPixmap pixmap;
};
