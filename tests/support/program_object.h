#pragma once
// One object for a whole test program, made before the first test runs and destroyed after the
// last, so that every test shares it: the QApplication, or the application object that makes
// one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

template <typename T>
class ProgramObjectEnvironment : public ::testing::Environment {
 public:
  explicit ProgramObjectEnvironment(std::function<std::unique_ptr<T>()> make)
      : make_(std::move(make)) {}
  void SetUp() override { object_ = make_(); }
  void TearDown() override { object_.reset(); }

 private:
  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> object_;
};

// Registers the object `make` makes with GoogleTest; meant for the initialiser of a
// namespace-scope constant, so it runs before main.
template <typename T>
const ::testing::Environment* KeepForAllTests(std::function<std::unique_ptr<T>()> make) {
  return ::testing::AddGlobalTestEnvironment(new ProgramObjectEnvironment<T>(std::move(make)));
}
