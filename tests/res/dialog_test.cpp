// The two dialog templates: headers, and every control's id, class, text, style and rectangle.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/winres/dialog_template.h"
#include "res/resource.h"
#include "tests/support/byte_builder.h"
#include "tests/support/embedded_module.h"

namespace {

// Predefined window classes appear in a template as a number instead of a name; these are the
// numbers of Button and Static.
constexpr std::uint16_t kButton = 0x0080;
constexpr std::uint16_t kStatic = 0x0082;
// -1 as a 16-bit id, carried by the labels and frames that have no id of their own.
constexpr std::uint16_t kNoId = 0xFFFF;

// A name in a template is either a text or a number. Here the number stays unset, while Ordinal
// sets it and leaves the text empty.
TemplateName Text(std::string text) {
  return {std::nullopt, std::move(text)};
}
TemplateName Ordinal(std::uint16_t ordinal) {
  return {ordinal, ""};
}

// One expected row of a dialog's table. The tests fill it by position, so the order of the fields
// is the order of the values in their rows.
struct Control {
  std::uint16_t id;
  std::uint16_t classAtom;
  std::string text;  // ignored where the maker's own text stands (checked separately)
  std::uint32_t style;
  std::int16_t x, y, width, height;
};

// Checks the caller's values and also what both dialogs share: no extended style, no menu or class
// of their own, and the same font at 8 points.
void ExpectHeader(const DialogTemplate& dialog, std::uint32_t style, std::int16_t x, std::int16_t y,
                  std::int16_t width, std::int16_t height, const std::string& caption) {
  EXPECT_EQ(dialog.style, style);
  EXPECT_EQ(dialog.extendedStyle, 0u);
  EXPECT_EQ(dialog.x, x);
  EXPECT_EQ(dialog.y, y);
  EXPECT_EQ(dialog.width, width);
  EXPECT_EQ(dialog.height, height);
  // An empty TemplateName has neither number nor text, which stands for "none given".
  EXPECT_EQ(dialog.menu, TemplateName{});
  EXPECT_EQ(dialog.className, TemplateName{});
  EXPECT_EQ(dialog.caption, caption);
  EXPECT_EQ(dialog.pointSize, 8);
  EXPECT_EQ(dialog.fontName, "MS Sans Serif");
}

// Compares the controls in the order the template stores them. `makersTexts` lists positions
// counted from 1, like the trace message: 2 means items[1]. Only the text of those controls is
// left out, and the caller checks it.
void ExpectControls(const DialogTemplate& dialog, const std::vector<Control>& expected,
                    const std::vector<std::size_t>& makersTexts) {
  // Leaves this function when the counts differ, so that the loop can index both lists alike.
  ASSERT_EQ(dialog.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i + 1));
    const DialogItemTemplate& item = dialog.items[i];
    EXPECT_EQ(item.id, expected[i].id);
    // A class given by name has no number and therefore fails here.
    EXPECT_EQ(item.className.ordinal, expected[i].classAtom);
    if (std::find(makersTexts.begin(), makersTexts.end(), i + 1) == makersTexts.end()) {
      // The expected value is a text, so a control whose text is a number fails even if the row
      // says "".
      EXPECT_EQ(item.text, Text(expected[i].text));
    }
    // The hexadecimal form goes into the message because the style is a set of bits that a decimal
    // number hides.
    EXPECT_EQ(item.style, expected[i].style) << std::hex << item.style;
    EXPECT_EQ(item.extendedStyle, 0u);
    EXPECT_EQ(item.x, expected[i].x);
    EXPECT_EQ(item.y, expected[i].y);
    EXPECT_EQ(item.width, expected[i].width);
    EXPECT_EQ(item.height, expected[i].height);
    EXPECT_TRUE(item.extraData.empty());
  }
}

std::optional<DialogTemplate> LoadDialog(std::uint16_t id) {
  return ParseDialogTemplate(MustFind(RT_DIALOG, id));
}

// The rows follow the template and not the ids, which is why 107 stands before 106.
TEST(StatisticsDialog, MatchesItsTable) {
  const std::optional<DialogTemplate> dialog = LoadDialog(IDD_STATISTICS);
  ASSERT_TRUE(dialog);
  ExpectHeader(*dialog, 0x90C020C4, 5, 5, 135, 131, "Statistics");
  // WS_CHILD and WS_VISIBLE, with no further bits for a plain left-aligned label.
  const std::uint32_t kText = 0x50000000;
  ExpectControls(*dialog,
                 {
                     {1, kButton, "OK", 0x50010300, 12, 108, 50, 14},
                     {101, kButton, "Clear", 0x50010300, 72, 108, 50, 14},
                     {kNoId, kStatic, "You won:", kText, 24, 17, 36, 8},
                     {kNoId, kStatic, "Drawn:", kText, 24, 26, 36, 8},
                     {kNoId, kStatic, "I won:", kText, 24, 34, 36, 8},
                     {kNoId, kStatic, "This session", kText, 12, 9, 52, 8},
                     {kNoId, kStatic, "Total", kText, 12, 54, 52, 8},
                     {kNoId, kStatic, "You won:", kText, 24, 62, 36, 8},
                     {kNoId, kStatic, "Drawn:", kText, 24, 70, 36, 8},
                     {kNoId, kStatic, "I won:", kText, 24, 78, 36, 8},
                     {102, kStatic, "0", kText, 76, 17, 32, 8},
                     {103, kStatic, "0", kText, 76, 26, 32, 8},
                     {104, kStatic, "0", kText, 76, 34, 32, 8},
                     {105, kStatic, "0", kText, 76, 62, 32, 8},
                     {107, kStatic, "0", kText, 76, 78, 32, 8},
                     {106, kStatic, "0", kText, 76, 70, 32, 8},
                 },
                 {});
}

// The table is compared first, without the texts of controls 2, 3, 5 and 8. Control 5 is left out
// because its text is a number, the other three because they carry the maker's name; all four are
// then checked by index, one lower than their position.
TEST(AboutDialog, MatchesItsTable) {
  const std::optional<DialogTemplate> dialog = LoadDialog(IDD_ABOUT);
  ASSERT_TRUE(dialog);
  ExpectHeader(*dialog, 0x80C800C4, 12, 17, 204, 121, "About Brisol");
  // A visible child that starts a group (0x00020000), takes "&" literally (0x80) and centres its
  // text (0x01).
  const std::uint32_t kCentred = 0x50020081;
  ExpectControls(*dialog,
                 {
                     {22001, kStatic, "Version", kCentred, 2, 14, 200, 8},
                     {kNoId, kStatic, "", kCentred, 2, 4, 200, 8},
                     {22002, kStatic, "", kCentred, 2, 27, 200, 17},
                     {22003, kStatic, "", 0x50020082, 136, 55, 66, 8},
                     {kNoId, kStatic, "", 0x50000003, 2, 2, 21, 20},
                     {1, kButton, "OK", 0x50010001, 82, 100, 40, 14},
                     {kNoId, kStatic, "Frame2", 0x50000012, 4, 48, 196, 1},
                     {kNoId, kStatic, "", 0x50000001, 12, 60, 180, 40},
                 },
                 {2, 3, 5, 8});
  // The icon control names the icon by number; the maker's texts have the shape they need.
  EXPECT_EQ(dialog->items[4].text, Ordinal(IDI_APP));
  const std::string& product = dialog->items[1].text.text;
  // The leading blank requires something in front of the program's name.
  EXPECT_TRUE(product.ends_with(" Brisol")) << product;
  const std::string& copyright = dialog->items[2].text.text;
  EXPECT_EQ(std::count(copyright.begin(), copyright.end(), '\n'), 1) << copyright;
  EXPECT_NE(copyright.find("1996"), std::string::npos) << copyright;
  // The contact block names the maker, and no mail, telephone or postal address: the project
  // has none to give.
  const std::string& contact = dialog->items[7].text.text;
  // Has to come before the search below: an empty text is found in any string, so that check alone
  // would pass without a contact.
  EXPECT_FALSE(contact.empty());
  EXPECT_NE(copyright.find(contact), std::string::npos) << "not the maker the copyright names";
  // Refuses a single one of these characters; the line break among them keeps the contact to one
  // line.
  EXPECT_EQ(contact.find_first_of("@0123456789\n"), std::string::npos) << contact;
}

// A hand-made template with what the program's own ones lack: a menu and class by name, a
// control class by name, a text by number and extra creation data.
TEST(DialogTemplate, ReadsNamesOrdinalsAndExtraData) {
  ByteBuilder b;
  // Style, extended style, the number of controls at offset 8, then x, y, width and height.
  b.U32(0x80000000).U32(0x8).U16(2).U16(1).U16(2).U16(30).U16(40);
  // 0xFFFF announces a number, so the menu is number 77, while class and caption are texts.
  b.U16(0xFFFF).U16(77).Text(u"MyClass").Text(u"Cap");  // no DS_SETFONT: no font
  // Each control starts on a multiple of 4, hence the Align here and again after the three odd
  // bytes of extra data.
  b.Align(4).U32(0x50000000).U32(0).U16(1).U16(2).U16(3).U16(4).U16(9);
  // The class is a text and the control's text is number 5. The 3 counts only the extra bytes that
  // follow it, not itself.
  b.Text(u"Button").U16(0xFFFF).U16(5).U16(3).U8(1).U8(2).U8(3);
  // 0xFFFB is -5 as a signed 16-bit number, which shows that positions left of the origin keep
  // their sign.
  b.Align(4).U32(0x50000001).U32(0).U16(0xFFFB).U16(0).U16(5).U16(6).U16(10);
  b.U16(0xFFFF).U16(0x82).Text(u"x").U16(0);
  const std::optional<DialogTemplate> dialog = ParseDialogTemplate(b.bytes);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->menu, Ordinal(77));
  EXPECT_EQ(dialog->className, Text("MyClass"));
  EXPECT_EQ(dialog->caption, "Cap");
  // The point size and font name are present only when the style has DS_SETFONT (0x40); without it
  // the value is unset rather than 0.
  EXPECT_FALSE(dialog->pointSize);
  ASSERT_EQ(dialog->items.size(), 2u);
  EXPECT_EQ(dialog->items[0].className, Text("Button"));
  EXPECT_EQ(dialog->items[0].text, Ordinal(5));
  EXPECT_EQ(dialog->items[0].extraData, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(dialog->items[1].x, -5);
  EXPECT_EQ(dialog->items[1].className, Ordinal(0x82));
  EXPECT_EQ(dialog->items[1].text, Text("x"));

  // One control fewer than the header counts.
  ByteBuilder shortOne = b;
  // Byte 8 is the low byte of the count. It now promises a third control where the data ends after
  // two.
  shortOne.bytes[8] = 3;
  EXPECT_FALSE(ParseDialogTemplate(shortOne.bytes));
}

TEST(DialogTemplate, RefusesTheExtendedForm) {
  ByteBuilder b;
  // The extended form opens with version 1 and the mark 0xFFFF; read as the plain form, these four
  // bytes would be the style 0xFFFF0001. The fields after them are complete and count no controls,
  // so the refusal rests on the opening and not on missing data.
  b.U16(1).U16(0xFFFF).U32(0).U32(0).U32(0x80000000).U16(0).U16(0).U16(0).U16(10).U16(10);
  b.U16(0).U16(0).U16(0);
  EXPECT_FALSE(ParseDialogTemplate(b.bytes));
}

}  // namespace
