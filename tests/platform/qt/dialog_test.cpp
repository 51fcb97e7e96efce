// TDialog and TStatic on Qt: placing the window, the order of set-up and showing, the modal run
// and how it ends, the keys as Qt delivers them to the window layer's dialog manager, and what is
// left once a dialog is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "platform/qt/handles.h"
#include "platform/qt/static_control.h"
#include "platform/static.h"
#include "res/resource.h"
#include "tests/support/dialog_testing.h"

namespace {

// A dialog that notes what stood when its set-up ran.
class TProbeDialog : public TDialog {
 public:
  using TDialog::TDialog;
  // The base class runs first, so the notes describe the state after TDialog's own set-up: whether
  // the OK button can be found by its id and whether the window is visible yet.
  void SetupWindow() override {
    TDialog::SetupWindow();
    controlsAtSetup = WidgetOf(GetDlgItem(IDOK)) != nullptr;
    shownAtSetup = WidgetOf(GetHandle())->isVisible();
  }
  bool controlsAtSetup = false;
  // Both flags start at the opposite of what the test expects, so a SetupWindow that is never
  // called fails the test.
  bool shownAtSetup = true;
};

// A frame whose client stands for the board window, shown on the screen.
struct ShownFrame {
  // client gets its value while the argument for frame is evaluated. It has no initialiser of its
  // own; one that ran after frame's would overwrite the pointer.
  ShownFrame() : frame(new TFrameWindow(nullptr, "Brisol", client = new TWindow(nullptr))) {
    frame->Attr.W = 300;
    frame->Attr.H = 260;
    frame->Create();
    // Moves the frame away from the screen's corner, so that client coordinates and screen
    // coordinates differ in the placement test.
    WidgetOf(frame->GetHandle())->move(40, 30);
    frame->Show(SW_SHOWNORMAL);
    // Lets the events caused by showing the frame be handled before a test measures positions or
    // opens a dialog.
    QApplication::processEvents();
  }
  TWindow* client;
  std::unique_ptr<TFrameWindow> frame;
};

// Runs `dialog` and, once it is up, `act` on its window; returns Execute's result.
int RunAndAct(TDialog& dialog, const std::function<void(QWidget&)>& act) {
  // Has to come before Execute, which returns only when the run is over. For the same reason act
  // must itself end the run, by a click, a key or a close.
  WhenModal(act);
  return dialog.Execute();
}

// The reference cast throws std::bad_cast when the id belongs to a control that is no push button.
QPushButton& ButtonOf(const TDialog& dialog, int id) {
  return dynamic_cast<QPushButton&>(*WidgetOf(dialog.GetDlgItem(id)));
}

}  // namespace

TEST(Dialog, StandsAtItsTemplatePositionFromTheParentsClientArea) {
  ShownFrame shown;
  const QPoint client = WidgetOf(shown.client->GetHandle())->mapToGlobal(QPoint(0, 0));
  // With the client area at (0, 0), translated() would change nothing and the test could not tell
  // the client's origin from the screen's.
  ASSERT_NE(client, QPoint(0, 0));
  // The frame and its client are both tried as parent, and both must give the same place, counted
  // from the client area.
  for (TWindow* parent : {static_cast<TWindow*>(shown.frame.get()), shown.client}) {
    TDialog about(parent, IDD_ABOUT);
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(WidgetOf(about.GetHandle())->geometry(),
              ExpectedPixels(12, 17, 204, 121).translated(client));
  }
}

TEST(Dialog, SetsItselfUpWithItsControlsBeforeItShows) {
  ShownFrame shown;
  TProbeDialog dialog(shown.client, IDD_STATISTICS);
  // Set inside the action, so it also proves that the action ran at all.
  bool shownWhenRun = false;
  const int result = RunAndAct(dialog, [&](QWidget& window) {
    shownWhenRun = window.isVisible();
    // The first control with a tab stop has the focus.
    EXPECT_EQ(window.focusWidget(), &ButtonOf(dialog, IDOK));
    ButtonOf(dialog, IDOK).click();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(dialog.controlsAtSetup);
  EXPECT_FALSE(dialog.shownAtSetup);
  EXPECT_TRUE(shownWhenRun);
}

TEST(Dialog, EndsItsRunThroughItsOwnHandling) {
  struct Case {
    const char* how;
    unsigned resId;
    std::function<void(TDialog&, QWidget&)> act;
    int result;
  };
  // The dialogs are chosen for what their templates offer: the close button is tried on About,
  // which has one, and Enter on both, since Statistics has no default button and About has. In
  // Statistics the key goes to the focused widget, in About to the window itself.
  const Case cases[] = {
      {"OK button", IDD_STATISTICS, [](TDialog& d, QWidget&) { ButtonOf(d, IDOK).click(); }, IDOK},
      {"Escape", IDD_STATISTICS, [](TDialog&, QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); },
       IDCANCEL},
      {"Escape", IDD_ABOUT, [](TDialog&, QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); },
       IDCANCEL},
      {"close button", IDD_ABOUT, [](TDialog&, QWidget& w) { w.close(); }, IDCANCEL},
      {"Cancel command", IDD_STATISTICS, [](TDialog& d, QWidget&) { d.HandleCommand(IDCANCEL); },
       IDCANCEL},
      // Enter presses the focused button; without a default button it means OK.
      {"Enter", IDD_STATISTICS,
       [](TDialog&, QWidget& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Return); }, IDOK},
      {"Enter", IDD_ABOUT, [](TDialog&, QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); }, IDOK},
  };
  ShownFrame shown;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " in dialog " + std::to_string(c.resId));
    TDialog dialog(shown.client, c.resId);
    EXPECT_EQ(RunAndAct(dialog, [&](QWidget& window) { c.act(dialog, window); }), c.result);
    // The TDialog object is still alive here, but the end of the run has already taken its window
    // away.
    EXPECT_FALSE(dialog.IsWindow());
  }
}

TEST(Dialog, ArrowKeysMoveTheFocusWithinAGroup) {
  ShownFrame shown;
  TDialog statistics(shown.client, IDD_STATISTICS);
  RunAndAct(statistics, [&](QWidget& window) {
    QWidget* ok = &ButtonOf(statistics, IDOK);
    QWidget* clear = &ButtonOf(statistics, IDC_CLEAR);
    ok->setFocus();
    QTest::keyClick(window.focusWidget(), Qt::Key_Right);
    EXPECT_EQ(window.focusWidget(), clear);
    QTest::keyClick(window.focusWidget(), Qt::Key_Down);  // round to the first again
    EXPECT_EQ(window.focusWidget(), ok);
    QTest::keyClick(window.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(window.focusWidget(), clear);
    QTest::keyClick(&window, Qt::Key_Escape);
  });

  // The About box's OK button is the only control of its group that takes the focus.
  TDialog about(shown.client, IDD_ABOUT);
  RunAndAct(about, [&](QWidget& window) {
    QWidget* ok = &ButtonOf(about, IDOK);
    EXPECT_EQ(window.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Left);
    EXPECT_EQ(window.focusWidget(), ok);
    window.close();
  });
}

TEST(Dialog, LeavesNothingBehind) {
  ShownFrame shown;
  // Counted after the frame is shown, so that the frame belongs to both counts.
  const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
  // A QPointer turns null when its object is destroyed, which tells a deleted widget from one that
  // is merely hidden.
  QPointer<QWidget> window;
  QPointer<QWidget> control;
  {
    TDialog about(shown.client, IDD_ABOUT);
    auto* version = new TStatic(&about, IDC_VERSION, 255);
    RunAndAct(about, [&](QWidget& w) {
      window = &w;
      control = WidgetOf(version->GetHandle());
      w.close();
    });
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(control.isNull());
    // The TStatic object outlives the run, but it must no longer claim a window once the control
    // is destroyed.
    EXPECT_FALSE(version->IsWindow());
    EXPECT_EQ(WidgetOf(about.GetDlgItem(IDC_VERSION)), nullptr);
    // Created again without a run, it is taken down by its destructor.
    ASSERT_TRUE(about.Create());
    // Now points at the second window, so the null check after the block speaks for the destructor
    // and not for the end of the run.
    window = WidgetOf(about.GetHandle());
  }
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
  // The dialog must also have left its parent's list of children, where it would otherwise remain
  // as a dangling entry.
  EXPECT_EQ(shown.client->Children().size(), 0u);
}

TEST(Dialog, WithoutItsTemplateDoesNotRun) {
  ShownFrame shown;
  TDialog missing(shown.client, 4242);
  // No template has the id 4242. The result -1 is neither IDOK nor IDCANCEL, so a caller can tell
  // a dialog that never ran from one that was dismissed.
  EXPECT_EQ(missing.Execute(), -1);
  EXPECT_FALSE(missing.IsWindow());
  // A child window without a window of its parent cannot be created either.
  TWindow orphanParent(nullptr);
  // The template exists, so the failure comes from the parent alone: a TWindow object that was
  // never created. A null parent is a different case and works, as the tests below show.
  TDialog orphan(&orphanParent, IDD_ABOUT);
  EXPECT_FALSE(orphan.Create());
}

TEST(Static, ReadsAndWritesItsTemplateControl) {
  TDialog about(nullptr, IDD_ABOUT);
  // Both objects are made before Create, which ties them to controls by id. The template has
  // IDC_VERSION but not 4242, so stray stays without a window.
  auto* version = new TStatic(&about, IDC_VERSION, 255);
  auto* stray = new TStatic(&about, 4242, 255);
  ASSERT_TRUE(about.Create());
  ASSERT_TRUE(version->IsWindow());
  EXPECT_EQ(WidgetOf(version->GetHandle()), WidgetOf(about.GetDlgItem(IDC_VERSION)));
  EXPECT_FALSE(stray->IsWindow());
  char empty[4] = "";
  EXPECT_EQ(stray->GetWindowTextA(empty, sizeof empty), 0);

  struct Case {
    const char* text;
    int maxChars;
    const char* read;
  };
  // maxChars counts bytes and includes the closing null. Size 4 leaves 3 bytes, enough for "Ver";
  // in the last two texts G and r take one byte each and the third letter two, so 3 bytes hold
  // only "Gr" while 4 hold that letter as well.
  const Case cases[] = {
      {"Version", 128, "Version"},        {"Version", 4, "Ver"}, {"Version", 1, ""},
      {"Gr\u00fc\u00dfe", 4, "Gr"},  // never half a character
      {"Gr\u00fc\u00dfe", 5, "Gr\u00fc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " into " + std::to_string(c.maxChars));
    version->SetWindowTextA(c.text);
    EXPECT_EQ(dynamic_cast<StaticControl&>(*WidgetOf(version->GetHandle())).Text().toStdString(),
              c.text);
    char buffer[128];
    // Filled without a null byte, so the comparison below depends on GetWindowTextA writing the
    // terminator itself.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(version->GetWindowTextA(buffer, c.maxChars), static_cast<int>(std::strlen(c.read)));
    EXPECT_STREQ(buffer, c.read);
  }
  char untouched[2] = "x";
  // A size of 0 leaves no room even for the terminator, so the buffer must not be touched.
  EXPECT_EQ(version->GetWindowTextA(untouched, 0), 0);
  EXPECT_STREQ(untouched, "x");
}

TEST(Dialog, SetDlgItemIntWritesSignedOrUnsignedDecimals) {
  TDialog statistics(nullptr, IDD_STATISTICS);
  ASSERT_TRUE(statistics.Create());
  const auto text = [&] {
    return dynamic_cast<StaticControl&>(*WidgetOf(statistics.GetDlgItem(IDC_TOTALIWON))).Text();
  };
  // The value travels as unsigned and the flag decides how it is read: the same 32 bits give -5
  // when signed and 4294967296 - 5 = 4294967291 when not.
  statistics.SetDlgItemInt(IDC_TOTALIWON, static_cast<unsigned>(-5), true);
  EXPECT_EQ(text(), QStringLiteral("-5"));
  statistics.SetDlgItemInt(IDC_TOTALIWON, static_cast<unsigned>(-5), false);
  EXPECT_EQ(text(), QStringLiteral("4294967291"));
  statistics.SetDlgItemInt(IDC_TOTALIWON, 12);
  EXPECT_EQ(text(), QStringLiteral("12"));
}

TEST(StaticControl, AnAmpersandMarksAMnemonicUnlessTheControlSaysOtherwise) {
  QWidget window;
  TControlAttr attr;
  attr.text = "&Go";
  attr.rect = TRect(0, 0, 60, 16);
  auto* prefixed = new StaticControl(&window, attr);
  attr.mnemonics = false;
  auto* plain = new StaticControl(&window, attr);
  for (StaticControl* control : {prefixed, plain}) control->resize(60, 16);
  const auto picture = [](StaticControl& control) {
    QImage image(control.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    control.render(&image);
    return image;
  };
  // The ampersand is drawn only where it is no mnemonic; the text itself is the same.
  EXPECT_NE(picture(*prefixed), picture(*plain));
  plain->SetText(QStringLiteral("Go"));
  QImage underlined = picture(*prefixed);
  EXPECT_NE(underlined, picture(*plain));
}
