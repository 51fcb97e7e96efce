#pragma once
// What assistive tools are told of the program's elements on Qt (AT-SPI through Qt's
// accessibility): the focus cell of a grid, a cell's new name, and announcements.

#include <string>

#include "platform/windowing/driver.h"

class QWidget;

void TellAccessibility(QWidget& element, TAccessibleEvent event, int index,
                       const std::string& text);
