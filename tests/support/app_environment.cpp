// One application object, named "Brisol", on the resources embedded in this test program, made
// before the first test runs; it also makes the QApplication.
#include "platform/application.h"
#include "tests/support/program_object.h"

namespace {

const ::testing::Environment* const environment =
    KeepForAllTests<TApplication>([] { return std::make_unique<TApplication>("Brisol"); });

}  // namespace
