// The program's two dialogs built from their templates: every control's kind, text, style and
// rectangle in pixels, worked out here from the template tables and the font's metrics.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/qt/handles.h"
#include "platform/qt/static_control.h"
#include "res/resource.h"
#include "tests/support/dialog_testing.h"

namespace {

// The kind picks the checks ExpectControls makes. Button and DefaultButton stand for push buttons;
// the rest are StaticControl widgets. Left, Centre and Right are all TControlKind::Text and differ
// only in alignment, and they share the switch's default branch, so a new kind without a case of
// its own would be checked there as right-aligned text.
enum class Kind { Button, DefaultButton, Left, Centre, Right, Icon, Etched };

// One row per control. The rectangle is in the template's dialog units, which ExpectedPixels turns
// into pixels. An id of -1 belongs to no single control, so it is not looked up. `mnemonics` is
// compared for static controls only.
struct Expected {
  int id;
  Kind kind;
  const char* text;  // null where the maker's own text stands
  bool mnemonics;
  bool tabStop;
  int x, y, width, height;
};

// A dialog of the program's own, created but not run.
std::unique_ptr<TDialog> Created(unsigned id) {
  auto dialog = std::make_unique<TDialog>(nullptr, id);
  // EXPECT, since ASSERT can stand only in a function returning void; the dialog is returned even
  // when creation failed.
  EXPECT_TRUE(dialog->Create());
  return dialog;
}

// Pairs controls and rows by position, so the rows must stand in the order ControlsOf gives. A
// failed ASSERT leaves only this function; the calling test goes on.
void ExpectControls(const TDialog& dialog, const std::vector<Expected>& expected) {
  const std::vector<QWidget*> controls = ControlsOf(*WidgetOf(dialog.GetHandle()));
  // Keeps controls[i] below within range.
  ASSERT_EQ(controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Counts from 1: a failure in "control 3" is expected[2].
    SCOPED_TRACE("control " + std::to_string(i + 1));
    const Expected& e = expected[i];
    QWidget* control = controls[i];
    if (e.id != -1) {
      EXPECT_EQ(WidgetOf(dialog.GetDlgItem(e.id)), control);
    }
    EXPECT_EQ(control->geometry(), ExpectedPixels(e.x, e.y, e.width, e.height));
    // isVisible would also depend on the dialog being on the screen; isHidden speaks of the
    // control alone.
    EXPECT_FALSE(control->isHidden());
    EXPECT_EQ(control->focusPolicy() == Qt::StrongFocus, e.tabStop);
    if (e.kind == Kind::Button || e.kind == Kind::DefaultButton) {
      const auto* button = qobject_cast<const QPushButton*>(control);
      ASSERT_NE(button, nullptr);
      // A button's row must give a text: a std::string cannot be compared with a null pointer.
      EXPECT_EQ(button->text().toStdString(), e.text);
      EXPECT_EQ(button->isDefault(), e.kind == Kind::DefaultButton);
      // A button is no StaticControl, so the cast below would give null and end the check.
      continue;
    }
    const auto* label = dynamic_cast<const StaticControl*>(control);
    ASSERT_NE(label, nullptr);
    if (e.text) {
      EXPECT_EQ(label->Text().toStdString(), e.text);
    }
    EXPECT_EQ(label->HasMnemonics(), e.mnemonics);
    switch (e.kind) {
      case Kind::Icon:
        EXPECT_EQ(label->Kind(), TControlKind::Icon);
        break;
      case Kind::Etched:
        EXPECT_EQ(label->Kind(), TControlKind::EtchedLine);
        break;
      default:
        EXPECT_EQ(label->Kind(), TControlKind::Text);
        EXPECT_EQ(label->Alignment(), e.kind == Kind::Left     ? TAlign::Left
                                      : e.kind == Kind::Centre ? TAlign::Centre
                                                               : TAlign::Right);
    }
  }
}

// The index counts from 0 in the order of the rows above. A wrong index or another kind of control
// throws, which fails the test. The reference is good only while the dialog keeps its window.
StaticControl& StaticAt(const TDialog& dialog, std::size_t index) {
  return dynamic_cast<StaticControl&>(*ControlsOf(*WidgetOf(dialog.GetHandle())).at(index));
}

}  // namespace

TEST(DialogLayout, UsesTheDesktopSansSerifFontAtEightPoints) {
  auto dialog = Created(IDD_STATISTICS);
  const QFont font = WidgetOf(dialog->GetHandle())->font();
  // "sans-serif" is a generic name, so both sides go through QFontInfo, which gives the family
  // really used.
  EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
  EXPECT_EQ(font.pointSize(), 8);
  const QSizeF units = ExpectedBaseUnits();
  // Checks nothing: the base units go into the test report, where they help explain a rectangle
  // that differs between machines.
  RecordProperty("baseX", static_cast<int>(units.width()));
  RecordProperty("baseY", static_cast<int>(units.height()));
}

TEST(DialogLayout, StatisticsMatchesItsTemplate) {
  auto dialog = Created(IDD_STATISTICS);
  QWidget& window = *WidgetOf(dialog->GetHandle());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistics"));
  // Without a parent the position counts from the screen's corner.
  EXPECT_EQ(window.geometry(), ExpectedPixels(5, 5, 135, 131));
  // Equal limits mean the window cannot be resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  // A caption without the system menu has no close button.
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

  ExpectControls(*dialog, {{IDOK, Kind::Button, "OK", true, true, 12, 108, 50, 14},
                           {IDC_CLEAR, Kind::Button, "Clear", true, true, 72, 108, 50, 14},
                           {-1, Kind::Left, "You won:", true, false, 24, 17, 36, 8},
                           {-1, Kind::Left, "Drawn:", true, false, 24, 26, 36, 8},
                           {-1, Kind::Left, "I won:", true, false, 24, 34, 36, 8},
                           {-1, Kind::Left, "This session", true, false, 12, 9, 52, 8},
                           {-1, Kind::Left, "Total", true, false, 12, 54, 52, 8},
                           {-1, Kind::Left, "You won:", true, false, 24, 62, 36, 8},
                           {-1, Kind::Left, "Drawn:", true, false, 24, 70, 36, 8},
                           {-1, Kind::Left, "I won:", true, false, 24, 78, 36, 8},
                           {IDC_SESSIONYOUWON, Kind::Left, "0", true, false, 76, 17, 32, 8},
                           {IDC_SESSIONDRAWN, Kind::Left, "0", true, false, 76, 26, 32, 8},
                           {IDC_SESSIONIWON, Kind::Left, "0", true, false, 76, 34, 32, 8},
                           {IDC_TOTALYOUWON, Kind::Left, "0", true, false, 76, 62, 32, 8},
                           {IDC_TOTALIWON, Kind::Left, "0", true, false, 76, 78, 32, 8},
                           {IDC_TOTALDRAWN, Kind::Left, "0", true, false, 76, 70, 32, 8}});
}

TEST(DialogLayout, AboutMatchesItsTemplate) {
  auto dialog = Created(IDD_ABOUT);
  QWidget& window = *WidgetOf(dialog->GetHandle());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("About Brisol"));
  EXPECT_EQ(window.geometry(), ExpectedPixels(12, 17, 204, 121));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

  ExpectControls(*dialog, {{IDC_VERSION, Kind::Centre, "Version", false, false, 2, 14, 200, 8},
                           {-1, Kind::Centre, nullptr, false, false, 2, 4, 200, 8},
                           {IDC_COPYRIGHT, Kind::Centre, nullptr, false, false, 2, 27, 200, 17},
                           {IDC_SPECIALBUILD, Kind::Right, "", false, false, 136, 55, 66, 8},
                           {-1, Kind::Icon, nullptr, false, false, 2, 2, 21, 20},
                           {IDOK, Kind::DefaultButton, "OK", true, true, 82, 100, 40, 14},
                           {-1, Kind::Etched, "Frame2", false, false, 4, 48, 196, 1},
                           {-1, Kind::Centre, nullptr, true, false, 12, 60, 180, 40}});
  // The template's copyright notice spans two lines.
  EXPECT_EQ(StaticAt(*dialog, 2).Text().count(QLatin1Char('\n')), 1);
}

TEST(DialogLayout, AboutIconShowsTheProgramIconInItsCorner) {
  auto dialog = Created(IDD_ABOUT);
  StaticControl& icon = StaticAt(*dialog, 4);
  QImage shown(icon.size(), QImage::Format_ARGB32);
  // White shows up any pixel the control leaves unpainted.
  shown.fill(Qt::white);
  icon.render(&shown);
  // The icon's black border, and a yellow diamond centred at row 3, column 28 on the dark
  // grey board.
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
  // Coordinates are x, then y: (28, 2) is just above the diamond's centre and (27, 3) just left of
  // it. The centre itself is grey, so the diamond is an outline.
  EXPECT_EQ(shown.pixelColor(28, 2), QColor(255, 255, 0));
  EXPECT_EQ(shown.pixelColor(27, 3), QColor(255, 255, 0));
  EXPECT_EQ(shown.pixelColor(28, 3), QColor(128, 128, 128));
  // Drawn at its own 32 by 32 pixels; the rest of the control stays as it was.
  EXPECT_EQ(shown.pixelColor(31, 31), QColor(0, 0, 0));
  // Column 33 lies past the icon's last column, 31, so the control's own background must show
  // there.
  EXPECT_EQ(shown.pixel(33, 10), icon.palette().color(QPalette::Window).rgb());
}

TEST(DialogLayout, EtchedFrameIsAShadowLineOverAHighlightLine) {
  auto dialog = Created(IDD_ABOUT);
  StaticControl& frame = StaticAt(*dialog, 6);
  // The template's height of 1 unit must come out as two pixel rows, one for each line; row 1 is
  // read below.
  ASSERT_EQ(frame.height(), 2);
  QImage shown(frame.size(), QImage::Format_ARGB32);
  // The palette colours are opaque, so a row left unpainted, with alpha 0, cannot match them.
  shown.fill(Qt::transparent);
  frame.render(&shown);
  const int middle = frame.width() / 2;
  EXPECT_EQ(shown.pixel(middle, 0), frame.palette().color(QPalette::Dark).rgb());
  EXPECT_EQ(shown.pixel(middle, 1), frame.palette().color(QPalette::Light).rgb());
}
