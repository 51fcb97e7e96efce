// One application object, named "Brisol", on the resources embedded in this test program, made
// before the first test runs; it also makes the QApplication.
#include <gtest/gtest.h>

#include <memory>

#include "application.h"

namespace {

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<TApplication>("Brisol"); }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<TApplication> app_;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
