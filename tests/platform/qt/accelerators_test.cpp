// Accelerator tables as Qt shortcuts: the key of every entry, and the command a key press sends.
#include "platform/qt/accelerators.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QShortcut>
#include <QTest>
#include <QWidget>

#include "platform/module.h"
#include "res/resource.h"

namespace {

TEST(AcceleratorsTest, EntriesMapToQtKeys) {
  struct Case {
    AcceleratorEntry entry;
    // Without a value the entry has no Qt key.
    std::optional<QKeyCombination> key;
  };
  // The command is 1 throughout, as only flags and key matter here. kAcceleratorEnd must add no
  // modifier: that row gives plain F3.
  const Case cases[] = {
      {{FVIRTKEY | FSHIFT, VK_DELETE, 1}, QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)},
      {{FVIRTKEY | FCONTROL, VK_INSERT, 1}, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)},
      {{FVIRTKEY | FALT, VK_BACK, 1}, QKeyCombination(Qt::AltModifier, Qt::Key_Backspace)},
      {{FVIRTKEY | kAcceleratorEnd, VK_F3, 1}, QKeyCombination(Qt::Key_F3)},
      {{FVIRTKEY | FSHIFT | FCONTROL | FALT, VK_F3, 1},
       QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, Qt::Key_F3)},
      {{FSHIFT, 'A', 1}, std::nullopt},     // a character, not a virtual key
      {{FVIRTKEY, 0x90, 1}, std::nullopt},  // a virtual key with no counterpart here
  };
  for (const Case& test : cases)
    EXPECT_EQ(AcceleratorKey(test.entry), test.key)
        << "flags " << test.entry.flags << " key " << test.entry.key;
}

TEST(AcceleratorsTest, ProgramTableKeysSendTheirCommandsToTheWindow) {
  const TModule module(EmbeddedResourceImage(), "brisol");
  QWidget window;
  std::vector<unsigned> sent;
  // One shortcut for each of the six table entries; every command sent is recorded in order.
  ASSERT_EQ(InstallAccelerators(window, IDM_MAIN, module, [&](unsigned id) { sent.push_back(id); }),
            6);
  window.show();
  // A QShortcut by default fires only while its window is active, so the key clicks must wait for
  // that.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::keyClick(&window, Qt::Key_Delete, Qt::ShiftModifier);
  QTest::keyClick(&window, Qt::Key_Insert, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(&window, Qt::Key_Delete, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Backspace, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_F3);
  QTest::keyClick(&window, Qt::Key_Delete);  // no entry for the bare key
  // Seven presses give six commands, in the order pressed. An exact match also shows that no
  // shortcut fired twice and that the modifiers kept Shift+Delete and Ctrl+Delete apart.
  EXPECT_EQ(sent, (std::vector<unsigned>{CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, CM_EDITCLEAR,
                                         CM_EDITUNDO, CM_EDITFINDNEXT}));
}

TEST(AcceleratorsTest, MissingTableMakesNoShortcuts) {
  const TModule module(EmbeddedResourceImage(), "brisol");
  QWidget window;
  // No table has the id 4242, which counts as zero shortcuts rather than a failure.
  EXPECT_EQ(InstallAccelerators(window, 4242, module, [](unsigned) {}), 0);
  // Looks at the window itself, so a shortcut created but left out of the count would still be
  // found.
  EXPECT_TRUE(window.findChildren<QShortcut*>().isEmpty());
}

}  // namespace
