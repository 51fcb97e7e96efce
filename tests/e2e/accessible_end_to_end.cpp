/*
 * Starts the bus and then its client once per suite, frees them in reverse order, and leaves
 * client_ null without a running bus, so SetUp fails each case.
 */
#include "accessible_end_to_end.h"

AccessibilityBus* AccessibleEndToEnd::bus_ = nullptr;
AtspiClient* AccessibleEndToEnd::client_ = nullptr;

void AccessibleEndToEnd::SetUpTestSuite() {
  GameEndToEnd::SetUpTestSuite();
  bus_ = new AccessibilityBus;
  if (bus_->Running()) client_ = new AtspiClient;
}

void AccessibleEndToEnd::TearDownTestSuite() {
  delete client_;
  client_ = nullptr;
  delete bus_;
  bus_ = nullptr;
  GameEndToEnd::TearDownTestSuite();
}

void AccessibleEndToEnd::SetUp() {
  GameEndToEnd::SetUp();
  ASSERT_TRUE(client_) << "no accessibility bus";
}
