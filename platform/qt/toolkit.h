#pragma once
// The process's QApplication, made the one way the program wants it.

#include <QApplication>
#include <memory>

// A QApplication that rounds the screen's scale factor to a whole number, and the factors given
// in the environment too (scale_factor.h), so each logical pixel is a whole square of device
// pixels, and that sees `programName` alone as its command line,
// so none of the toolkit's own options (-style, -reverse, -platform ...) take effect.
std::unique_ptr<QApplication> MakeQApplication(const char* programName);
