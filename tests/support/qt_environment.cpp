// One QApplication for the whole test program, made before the first test runs.
#include "platform/qt/toolkit.h"
#include "tests/support/program_object.h"

namespace {

const ::testing::Environment* const environment =
    KeepForAllTests<QApplication>([] { return MakeQApplication("brisol_test"); });

}  // namespace
