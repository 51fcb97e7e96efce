// The program's dialogs laid out by the window layer from their templates: dialog units in
// pixels from the driver's font base units, rounded as the system rounds them, each control's
// kind, flags and place, an icon's picture and name, which text labels which, and the dialog's
// reading for assistive tools, worked out once from the template.
#include "platform/windowing/dialog_layout.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/dialog.h"
#include "platform/windowing/element.h"
#include "platform/windowing/resources.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

DialogTemplate TemplateOf(unsigned id) {
  const std::optional<DialogTemplate> parsed =
      ParseDialogTemplate(MustFind(RT_DIALOG, static_cast<std::uint16_t>(id)));
  EXPECT_TRUE(parsed);
  return parsed.value_or(DialogTemplate{});
}

// The base units of DejaVu Sans at 8 points, as the Qt driver reports them.
constexpr TBaseUnits kUnits{7, 13};

TEST(DialogLayout, DialogUnitsArePixelsRoundedHalfAwayFromZero) {
  EXPECT_EQ(DialogXToPixels(12, kUnits), 21);    // 84 / 4
  EXPECT_EQ(DialogXToPixels(2, kUnits), 4);      // 3.5
  EXPECT_EQ(DialogYToPixels(108, kUnits), 176);  // 175.5
  EXPECT_EQ(DialogYToPixels(-4, kUnits), -7);    // -6.5
}

TEST(DialogLayout, StatisticsIsItsTemplateInPixels) {
  const TDialogLayout layout =
      LayoutOfTemplate(TemplateOf(IDD_STATISTICS), kUnits, ResourcesOf(Resources()));
  EXPECT_EQ(layout.caption, "Statistics");
  EXPECT_EQ(layout.font, (TFontSpec{"MS Sans Serif", 8}));
  ASSERT_TRUE(layout.position);
  EXPECT_EQ(layout.position->x, 9);
  EXPECT_EQ(layout.position->y, 8);
  EXPECT_EQ(layout.width, 236);
  EXPECT_EQ(layout.height, 213);
  ASSERT_EQ(layout.controls.size(), 16u);
  const TLaidControl& ok = layout.controls[0];
  EXPECT_EQ(ok.attr.kind, TControlKind::PushButton);
  EXPECT_EQ(ok.attr.id, IDOK);
  EXPECT_EQ(ok.attr.rect, TRect(21, 176, 109, 199));
  EXPECT_TRUE(ok.tabStop);
  EXPECT_FALSE(ok.attr.isDefault) << "neither button is a default push button";
  const TLaidControl& clear = layout.controls[1];
  EXPECT_EQ(clear.attr.text, "Clear");
  const TLaidControl& youWon = layout.controls[2];
  EXPECT_EQ(youWon.attr.kind, TControlKind::Text);
  EXPECT_EQ(youWon.attr.align, TAlign::Left);
  EXPECT_TRUE(youWon.attr.mnemonics);
  EXPECT_FALSE(youWon.tabStop);
  // The session's number of wins is labelled by the "You won:" on its left, and labels none.
  EXPECT_EQ(layout.controls[10].attr.id, IDC_SESSIONYOUWON);
  EXPECT_EQ(layout.controls[10].attr.label, 2);
  EXPECT_EQ(layout.controls[2].attr.labels, 10);
  EXPECT_EQ(layout.controls[10].attr.labels, -1);
  EXPECT_EQ(layout.controls[5].attr.label, -1) << "\"This session\" has nothing on its left";
}

TEST(DialogLayout, AboutHasItsIconItsDefaultButtonAndItsEtchedLine) {
  const TDialogLayout layout =
      LayoutOfTemplate(TemplateOf(IDD_ABOUT), kUnits, ResourcesOf(Resources()));
  ASSERT_EQ(layout.controls.size(), 8u);
  EXPECT_EQ(layout.controls[0].attr.align, TAlign::Centre);
  EXPECT_FALSE(layout.controls[0].attr.mnemonics) << "SS_NOPREFIX";
  EXPECT_TRUE(layout.controls[0].group);
  EXPECT_EQ(layout.controls[3].attr.align, TAlign::Right);
  const TLaidControl& icon = layout.controls[4];
  EXPECT_EQ(icon.attr.kind, TControlKind::Icon);
  ASSERT_TRUE(icon.picture);
  EXPECT_EQ(icon.picture->width, 32);
  EXPECT_EQ(icon.picture->height, 32);
  EXPECT_TRUE(layout.controls[5].attr.isDefault);
  EXPECT_EQ(layout.controls[6].attr.kind, TControlKind::EtchedLine);
}

TEST(DialogLayout, TheTextsOfTheTemplateReadForEveryDriver) {
  const std::vector<TDialogText> texts = TextsOfTemplate(TemplateOf(IDD_STATISTICS));
  ASSERT_EQ(texts.size(), 16u);
  EXPECT_FALSE(texts[0].isText) << "a button";
  EXPECT_TRUE(texts[2].isText);
  EXPECT_EQ(texts[10].label, 2);
  EXPECT_EQ(texts[15].label, 8) << "the total of draws, beside the second \"Drawn:\"";
}

// The reading a screen reader gets as the dialog opens: every text of a line, label first.
TEST(DialogLayout, TheDialogReadsItsTextsDownThePage) {
  TDialog statistics(nullptr, IDD_STATISTICS, const_cast<TModule*>(&Resources()));
  ASSERT_TRUE(statistics.Create());
  statistics.SetDlgItemInt(IDC_TOTALIWON, 7);
  EXPECT_EQ(statistics.Element().Description(),
            "This session. You won: 0. Drawn: 0. I won: 0. Total. You won: 0. Drawn: 0. "
            "I won: 7.");
}

}  // namespace
