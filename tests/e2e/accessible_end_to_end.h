#pragma once
// A game end to end on a private accessibility bus, read by AT-SPI's own client; the bus and
// the client live as long as the test program's cases.

#include "accessibility_bus.h"
#include "atspi_client.h"
#include "game_fixture.h"

class AccessibleEndToEnd : public GameEndToEnd {
 protected:
  using GameEndToEnd::GameEndToEnd;

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // Fails the case when there is no bus to read the program through.
  void SetUp() override;

  static AccessibilityBus* bus_;
  static AtspiClient* client_;
};
