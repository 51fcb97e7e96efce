#pragma once
// The QApplication of a test program that needs no application object of its own.

#include <QApplication>
#include <memory>

// A QApplication on arguments that live as long as the program, as Qt requires.
std::unique_ptr<QApplication> MakeTestQApplication();
