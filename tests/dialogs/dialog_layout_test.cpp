// The program's two dialogs built from their templates: every control's kind, text, style and
// rectangle in pixels, worked out here from the template tables and the font's metrics.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "dialog_builder.h"
#include "dialog_template.h"
#include "module.h"
#include "res/resource.h"
#include "static_control.h"

namespace {

// The header that gives the resource script its IDOK is not for C++ code, so the value is repeated
// here and must stay equal to the one there.
constexpr int IDOK = 1;

// Loaded on the first call and kept until the program ends, so all tests share one module and the
// returned reference stays valid throughout.
const TModule& Resources() {
  static const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  return module;
}

// A function that returns a value cannot use ASSERT, so a missing or unreadable template is
// recorded as a failure and an empty one is returned in its place.
DialogTemplate TemplateOf(std::uint16_t id) {
  const std::optional<ResourceBytes> bytes = Resources().FindResource(RT_DIALOG, id);
  EXPECT_TRUE(bytes);
  const std::optional<DialogTemplate> parsed = ParseDialogTemplate(bytes.value_or(ResourceBytes()));
  EXPECT_TRUE(parsed);
  return parsed.value_or(DialogTemplate{});
}

// The base units as documented: the desktop's sans-serif font at 8 points, the 52 letters'
// average advance rounded, and the font's height.
struct Units {
  double x;
  double y;
};

// Worked out from the font alone, not taken from the builder, so the two can disagree. Dividing by
// 52.0 keeps the fraction for the rounding: a total advance of 338 gives 6.5, which becomes 7.
Units ExpectedUnits() {
  const QFont font(QStringLiteral("sans-serif"), 8);
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {std::round(metrics.horizontalAdvance(letters) / 52.0),
          static_cast<double>(metrics.height())};
}

// A horizontal dialog unit is a quarter of the x base unit and a vertical one an eighth of the y
// unit. With base units of 6 and 13, a 50 by 14 button becomes 75 by 23 pixels (22.75 rounded).
// Position and size are rounded separately, so a right edge can differ by a pixel from the rounded
// sum.
QRect Pixels(int x, int y, int width, int height) {
  const Units units = ExpectedUnits();
  const auto px = [&](int dlu) { return static_cast<int>(std::floor(dlu * units.x / 4 + 0.5)); };
  const auto py = [&](int dlu) { return static_cast<int>(std::floor(dlu * units.y / 8 + 0.5)); };
  return QRect(px(x), py(y), px(width), py(height));
}

// Left, Centre and Right are all text controls and differ only in the alignment expected of them.
enum class Kind { Button, DefaultButton, Left, Centre, Right, Icon, Etched };

// One row per control, with its rectangle in dialog units. Several controls share the id -1, so
// rows are matched by position in the list, not by id.
struct Expected {
  int id;
  Kind kind;
  const char* text;  // null where the maker's own text stands
  // Compared for static controls only; the check of a button ends before it.
  bool mnemonics;
  bool tabStop;
  bool groupStart;
  int x, y, width, height;
};

// The dialog is declared first and so destroyed last, after the list that points to its controls.
struct Built {
  QDialog dialog;
  BuiltDialog controls;
  std::vector<int> commands;
};

// The result lives on the heap because the command callback keeps its address: handing over the
// unique_ptr does not move the object, so clicks made later in a test still reach its command
// list.
std::unique_ptr<Built> Build(std::uint16_t id) {
  auto built = std::make_unique<Built>();
  Built* raw = built.get();
  built->controls = BuildDialog(built->dialog, TemplateOf(id), Resources(),
                                [raw](int c) { raw->commands.push_back(c); });
  return built;
}

// The order of the controls is part of what is checked. An ASSERT here leaves only this function,
// so the calling test carries on after it.
void ExpectControls(const BuiltDialog& built, const std::vector<Expected>& expected) {
  ASSERT_EQ(built.controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i + 1));
    const Expected& e = expected[i];
    const DialogControl& control = built.controls[i];
    EXPECT_EQ(control.id, e.id);
    EXPECT_EQ(control.widget->geometry(), Pixels(e.x, e.y, e.width, e.height));
    // The dialog is never shown, so isVisible would be false for every control; isHidden tells the
    // control's own state.
    EXPECT_FALSE(control.widget->isHidden());
    EXPECT_EQ(control.widget->focusPolicy() == Qt::StrongFocus, e.tabStop);
    EXPECT_EQ((control.style & WS_GROUP) != 0, e.groupStart);
    if (e.kind == Kind::Button || e.kind == Kind::DefaultButton) {
      const auto* button = qobject_cast<const QPushButton*>(control.widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text().toStdString(), e.text);
      EXPECT_EQ(button->isDefault(), e.kind == Kind::DefaultButton);
      continue;
    }
    const auto* label = dynamic_cast<const StaticControl*>(control.widget);
    ASSERT_NE(label, nullptr);
    // Null skips the comparison, while an empty string still demands an empty text, as for the
    // special build line.
    if (e.text) {
      EXPECT_EQ(label->Text().toStdString(), e.text);
    }
    EXPECT_EQ(label->HasMnemonics(), e.mnemonics);
    // Buttons never get this far, so the default case stands for the three text alignments.
    switch (e.kind) {
      case Kind::Icon:
        EXPECT_EQ(label->ControlKind(), StaticControl::Kind::Icon);
        break;
      case Kind::Etched:
        EXPECT_EQ(label->ControlKind(), StaticControl::Kind::EtchedFrame);
        break;
      default:
        EXPECT_EQ(label->ControlKind(), StaticControl::Kind::Text);
        EXPECT_EQ(label->Alignment(), e.kind == Kind::Left     ? Qt::AlignLeft
                                      : e.kind == Kind::Centre ? Qt::AlignHCenter
                                                               : Qt::AlignRight);
    }
  }
}

}  // namespace

// Families are compared as QFontInfo resolves them, since "sans-serif" is an alias and not the
// name of the font in use.
TEST(DialogLayout, BaseUnitsComeFromTheDesktopSansSerifFontAtEightPoints) {
  auto built = Build(IDD_STATISTICS);
  const QFontInfo used(built->dialog.font());
  EXPECT_EQ(used.family(), QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
  EXPECT_EQ(built->dialog.font().pointSize(), 8);
  const Units units = ExpectedUnits();
  // Exact comparison of doubles works because both expected units are whole numbers.
  EXPECT_EQ(built->controls.units.x, units.x);
  EXPECT_EQ(built->controls.units.y, units.y);
  // Kept in the test report, since the pixel sizes depend on the fonts of the machine.
  RecordProperty("baseX", built->controls.units.x);
  RecordProperty("baseY", built->controls.units.y);
}

TEST(DialogLayout, StatisticsMatchesItsTemplate) {
  auto built = Build(IDD_STATISTICS);
  EXPECT_EQ(built->dialog.windowTitle(), QStringLiteral("Statistics"));
  EXPECT_EQ(built->controls.position, Pixels(5, 5, 0, 0).topLeft());
  EXPECT_EQ(built->dialog.size(), Pixels(0, 0, 135, 131).size());
  // Equal limits mean that the user cannot resize the dialog.
  EXPECT_EQ(built->dialog.minimumSize(), built->dialog.maximumSize());
  // A caption without the system menu has no close button.
  const Qt::WindowFlags flags = built->dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

  // The rows follow the template, not the screen: the last two have y 78 before y 70.
  ExpectControls(built->controls,
                 {{IDOK, Kind::Button, "OK", true, true, false, 12, 108, 50, 14},
                  {IDC_CLEAR, Kind::Button, "Clear", true, true, false, 72, 108, 50, 14},
                  {-1, Kind::Left, "You won:", true, false, false, 24, 17, 36, 8},
                  {-1, Kind::Left, "Drawn:", true, false, false, 24, 26, 36, 8},
                  {-1, Kind::Left, "I won:", true, false, false, 24, 34, 36, 8},
                  {-1, Kind::Left, "This session", true, false, false, 12, 9, 52, 8},
                  {-1, Kind::Left, "Total", true, false, false, 12, 54, 52, 8},
                  {-1, Kind::Left, "You won:", true, false, false, 24, 62, 36, 8},
                  {-1, Kind::Left, "Drawn:", true, false, false, 24, 70, 36, 8},
                  {-1, Kind::Left, "I won:", true, false, false, 24, 78, 36, 8},
                  {IDC_SESSIONYOUWON, Kind::Left, "0", true, false, false, 76, 17, 32, 8},
                  {IDC_SESSIONDRAWN, Kind::Left, "0", true, false, false, 76, 26, 32, 8},
                  {IDC_SESSIONIWON, Kind::Left, "0", true, false, false, 76, 34, 32, 8},
                  {IDC_TOTALYOUWON, Kind::Left, "0", true, false, false, 76, 62, 32, 8},
                  {IDC_TOTALIWON, Kind::Left, "0", true, false, false, 76, 78, 32, 8},
                  {IDC_TOTALDRAWN, Kind::Left, "0", true, false, false, 76, 70, 32, 8}});
}

TEST(DialogLayout, AboutMatchesItsTemplate) {
  auto built = Build(IDD_ABOUT);
  EXPECT_EQ(built->dialog.windowTitle(), QStringLiteral("About Brisol"));
  EXPECT_EQ(built->controls.position, Pixels(12, 17, 0, 0).topLeft());
  EXPECT_EQ(built->dialog.size(), Pixels(0, 0, 204, 121).size());
  const Qt::WindowFlags flags = built->dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

  ExpectControls(built->controls,
                 {{IDC_VERSION, Kind::Centre, "Version", false, false, true, 2, 14, 200, 8},
                  {-1, Kind::Centre, nullptr, false, false, true, 2, 4, 200, 8},
                  {IDC_COPYRIGHT, Kind::Centre, nullptr, false, false, true, 2, 27, 200, 17},
                  {IDC_SPECIALBUILD, Kind::Right, "", false, false, true, 136, 55, 66, 8},
                  {-1, Kind::Icon, nullptr, false, false, false, 2, 2, 21, 20},
                  {IDOK, Kind::DefaultButton, "OK", true, true, false, 82, 100, 40, 14},
                  {-1, Kind::Etched, "Frame2", false, false, false, 4, 48, 196, 1},
                  {-1, Kind::Centre, nullptr, true, false, false, 12, 60, 180, 40}});
  // The copyright notice of the template spans two lines.
  const auto* copyright = dynamic_cast<const StaticControl*>(built->controls.controls[2].widget);
  ASSERT_NE(copyright, nullptr);
  EXPECT_EQ(copyright->Text().count(QLatin1Char('\n')), 1);
}

TEST(DialogLayout, AboutIconShowsTheProgramIcon) {
  auto built = Build(IDD_ABOUT);
  const auto* icon = dynamic_cast<const StaticControl*>(built->controls.controls[4].widget);
  ASSERT_NE(icon, nullptr);
  const QImage image = icon->Icon().toImage();
  ASSERT_EQ(image.size(), QSize(32, 32));
  // A yellow diamond is centred at row 3, column 28 on the dark grey board.
  EXPECT_EQ(image.pixelColor(28, 2), QColor(255, 255, 0));
  EXPECT_EQ(image.pixelColor(27, 3), QColor(255, 255, 0));
  // The diamond is only an outline, so its centre keeps the colour of the board.
  EXPECT_EQ(image.pixelColor(28, 3), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
  // Drawn in the control's upper-left corner.
  QImage shown(icon->size(), QImage::Format_ARGB32);
  // A white ground tells a pixel left unpainted from the yellow one expected.
  shown.fill(Qt::white);
  const_cast<StaticControl*>(icon)->render(&shown);
  EXPECT_EQ(shown.pixelColor(28, 2), QColor(255, 255, 0));
}

TEST(DialogLayout, EtchedFrameIsAShadowLineOverAHighlightLine) {
  auto built = Build(IDD_ABOUT);
  QWidget* frame = built->controls.controls[6].widget;
  // One dialog unit gives two pixels for font heights from 12 (1.5 rounds up) to 19 (2.375 rounds
  // down); another height stops the test here.
  ASSERT_EQ(frame->height(), 2);
  QImage shown(frame->size(), QImage::Format_ARGB32);
  // The palette's rgb values are opaque, so a row that the frame leaves unpainted cannot match
  // them.
  shown.fill(Qt::transparent);
  frame->render(&shown);
  const int middle = frame->width() / 2;
  EXPECT_EQ(shown.pixel(middle, 0), frame->palette().color(QPalette::Dark).rgb());
  EXPECT_EQ(shown.pixel(middle, 1), frame->palette().color(QPalette::Light).rgb());
}

TEST(DialogLayout, ButtonsSendTheirIdsAndTabInTemplateOrder) {
  auto built = Build(IDD_STATISTICS);
  auto* ok = qobject_cast<QPushButton*>(built->controls.controls[0].widget);
  auto* clear = qobject_cast<QPushButton*>(built->controls.controls[1].widget);
  ASSERT_TRUE(ok && clear);
  // Clicked against the template order, so the recorded ids must come from the buttons themselves.
  // The click runs the callback directly, without an event loop.
  clear->click();
  ok->click();
  EXPECT_EQ(built->commands, (std::vector<int>{IDC_CLEAR, IDOK}));
  EXPECT_EQ(ok->nextInFocusChain(), clear);
}
