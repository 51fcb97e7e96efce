// One QApplication for the whole test program, made before the first test runs.
#include "program_object.h"
#include "test_qapplication.h"

namespace {

const ::testing::Environment* const environment =
    KeepForAllTests<QApplication>(MakeTestQApplication);

}  // namespace
