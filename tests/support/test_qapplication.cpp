/*
 * Gives QApplication static arguments, because it keeps a reference to argc.
 */
#include "test_qapplication.h"

std::unique_ptr<QApplication> MakeTestQApplication() {
  static int argc = 1;
  static char name[] = "brisol_test";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}
