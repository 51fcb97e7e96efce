// What the Qt driver makes of a frame's parts (SetFrameParts), where only Qt can tell: the
// program's icon in the window's icon at the sizes asked for, its menu bar with the items'
// texts, ids and separators, each item's command, the items' states as a popup opens (the
// chain's enablers run by the window layer), drawn with no box in front of an unchecked item and
// read as radio items where they are choices, and the accelerators' keys sending their commands.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_window.h"
#include "platform/qt/handles.h"
#include "platform/qt/palette_image.h"
#include "platform/system_metrics.h"
#include "platform/windowing/icon_image.h"
#include "platform/windowing/resources.h"
#include "res/resource.h"
#include "tests/support/program_menu.h"

namespace {

// A client that records the commands it gets and checks one level as the level items do.
class TRecordingClient : public TWindow {
 public:
  TRecordingClient() : TWindow(nullptr) {}
  bool HandleCommand(unsigned id) override {
    commands.push_back(id);
    if (id >= CM_BEGINNER && id <= CM_EXPERT) level = id;
    return true;
  }
  bool HandleCommandEnable(TCommandEnabler& ce) override {
    if (ce.Id >= CM_BEGINNER && ce.Id <= CM_EXPERT)
      ce.SetRadioCheck(ce.Id == level);
    else if (ce.Id == CM_NEWGAME)
      ce.Enable(true);
    else
      return false;
    return true;
  }
  std::vector<unsigned> commands;
  unsigned level = CM_INTERMEDIATE;
};

// A frame on the program's module with its icon, menu and accelerators, created.
class FramePartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ =
        std::make_unique<TFrameWindow>(nullptr, "Brisol", client_ = new TRecordingClient, &module_);
    frame_->Attr.W = 192;
    frame_->Attr.H = 192 + GetSystemMetrics(SM_CYMENU);
    frame_->SetIcon(nullptr, IDI_APP);
    frame_->SetIconSm(nullptr, IDI_APP);
    frame_->AssignMenu(IDM_MAIN);
    frame_->Attr.AccelTable = IDM_MAIN;
    ASSERT_TRUE(frame_->Create());
    window_ = qobject_cast<QMainWindow*>(WidgetOf(frame_->GetHandle()));
    ASSERT_NE(window_, nullptr);
  }

  QMenu& Popup(int index) const { return *window_->menuBar()->actions()[index]->menu(); }
  // The popup as it shows once opened: the window layer has set its items' states.
  QImage Opened(QMenu& menu) const {
    menu.popup(QPoint(0, 0));
    menu.adjustSize();
    const QImage picture = menu.grab().toImage();
    menu.hide();
    return picture;
  }

  TModule module_{EmbeddedResourceImage(), "brisol"};
  TRecordingClient* client_ = nullptr;
  std::unique_ptr<TFrameWindow> frame_;
  QMainWindow* window_ = nullptr;
};

TEST_F(FramePartsTest, TheWindowsIconIsTheProgramsAtTheSizesAskedFor) {
  const QIcon icon = window_->windowIcon();
  const QSize big(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  const QSize small(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  EXPECT_EQ(big, QSize(32, 32));
  EXPECT_EQ(small, QSize(16, 16));
  EXPECT_TRUE(icon.availableSizes().contains(big));
  EXPECT_TRUE(icon.availableSizes().contains(small));
  // The 32-pixel picture is the icon resource's own, pixel for pixel.
  const std::optional<DibImage> image = IconImage(ResourcesOf(module_), IDI_APP, 32, 32);
  ASSERT_TRUE(image);
  EXPECT_EQ(icon.pixmap(big).toImage().convertToFormat(QImage::Format_ARGB32), QImageOf(*image));
  EXPECT_EQ(qAlpha(icon.pixmap(small).toImage().pixel(0, 0)), 255);
}

TEST_F(FramePartsTest, TheMenuBarHoldsTheItemsAndEachSendsItsCommand) {
  ASSERT_NO_FATAL_FAILURE(ExpectProgramMenuBar(window_->menuBar()->actions()));
  for (QAction* item : Popup(0).actions())
    if (!item->isSeparator()) item->trigger();
  EXPECT_EQ(client_->commands, (std::vector<unsigned>{CM_NEWGAME, CM_BEGINNER, CM_INTERMEDIATE,
                                                      CM_EXPERT, CM_STATISTICS, CM_APPEXIT}));
}

// The levels as one choice: the chosen one checked, the others with no box in front of them,
// drawn as a plain item and a checked one are; read as radio items beside the plain items.
TEST_F(FramePartsTest, APopupsItemsTakeTheirStatesAsItOpensChoicesReadAsRadioItems) {
  QMenu& game = Popup(0);
  QMenu reference;
  for (QAction* item : game.actions()) {
    if (item->isSeparator()) {
      reference.addSeparator();
      continue;
    }
    QAction* plain = reference.addAction(item->text());
    plain->setCheckable(item->data().toUInt() == CM_EXPERT);
    plain->setChecked(item->data().toUInt() == CM_EXPERT);
  }
  client_->level = CM_EXPERT;
  EXPECT_EQ(Opened(game), Opened(reference));
  client_->level = 0;  // a level of the file outside the three: no item checked
  for (QAction* item : reference.actions()) item->setCheckable(false);
  EXPECT_EQ(Opened(game), Opened(reference));

  client_->level = CM_INTERMEDIATE;
  Opened(game);
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&game);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("Game"));
  std::vector<std::string> read;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(menu->indexOfChild(item), i) << "a screen reader takes an item of no index for gone";
    const QAccessible::Role role = item->role();
    read.push_back(item->text(QAccessible::Name).toStdString() +
                   (role == QAccessible::RadioButton ? " radio"
                    : role == QAccessible::MenuItem  ? " item"
                    : role == QAccessible::Separator ? "separator"
                                                     : " other") +
                   (item->state().checked ? " checked" : ""));
  }
  EXPECT_EQ(read,
            (std::vector<std::string>{"New item", "separator", "Beginner radio",
                                      "Intermediate radio checked", "Expert radio", "separator",
                                      "Statistics... item", "separator", "Exit item"}));
}

TEST_F(FramePartsTest, TheAcceleratorsKeysSendTheirCommands) {
  window_->show();
  QApplication::setActiveWindow(window_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QTest::keyClick(window_, Qt::Key_Delete, Qt::ShiftModifier);
  QTest::keyClick(window_, Qt::Key_Insert, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(window_, Qt::Key_Delete, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_Backspace, Qt::AltModifier);
  QTest::keyClick(window_, Qt::Key_F3);
  QTest::keyClick(window_, Qt::Key_Delete);  // no entry for the bare key
  EXPECT_EQ(client_->commands, (std::vector<unsigned>{CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE,
                                                      CM_EDITCLEAR, CM_EDITUNDO, CM_EDITFINDNEXT}));
}

}  // namespace
