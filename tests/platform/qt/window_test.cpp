// Windows whose element cannot be made.
#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

class NoElementWindow : public TWindow {
 public:
  NoElementWindow() : TWindow(nullptr, "No element") { Attr.W = Attr.H = 10; }
  // Set only by SetupWindow, so it shows whether Create went on to the setup step after
  // CreateHandle gave null.
  bool setUp = false;

 protected:
  // The null handle is the failure that Create has to report as false.
  THandle CreateHandle(THandle) override { return nullptr; }
  void SetupWindow() override { setUp = true; }
};

TEST(Window, WhoseElementCannotBeMadeIsNotCreated) {
  NoElementWindow window;
  EXPECT_FALSE(window.Create());
  EXPECT_FALSE(window.IsWindow());
  EXPECT_FALSE(window.setUp);
}

}  // namespace
