// Message boxes as the window layer builds them, on the null driver, which has no box of its
// own: what each type shows and answers, its text plain whatever it holds, and a text far too
// long for a line (a profile's path) wrapped and cut so that the box and its buttons stay on the
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/null/null_display.h"
#include "platform/windowing/box_layout.h"

namespace {

// The box up now: its element.
THandle TheBox() {
  const std::vector<THandle> boxes = null_display::TopLevels(TElementAttr::Kind::Alert);
  return boxes.empty() ? nullptr : boxes.back();
}

std::vector<THandle> ControlsOfKind(THandle box, TControlKind kind) {
  std::vector<THandle> found;
  for (THandle control : null_display::Controls(box))
    if (null_display::ControlOf(control).kind == kind) found.push_back(control);
  return found;
}

struct BoxCase {
  const char* name;
  unsigned type;
  std::vector<std::string> buttons;
  bool icon;
  TKeyChord key;  // what the person presses
  int answer;     // what the box answers
};

class BoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxTest, ShowsItsButtonsAndIconAndAnswersAsTheSystemsBoxes) {
  const BoxCase& c = GetParam();
  std::vector<std::string> buttons;
  bool icon = false;
  std::string caption;
  std::string focus;
  null_display::Post([&] {
    const THandle box = TheBox();
    ASSERT_NE(box, nullptr);
    caption = null_display::Title(box);
    for (THandle button : ControlsOfKind(box, TControlKind::PushButton))
      buttons.push_back(null_display::Title(button));
    icon = !ControlsOfKind(box, TControlKind::BoxIcon).empty();
    focus = null_display::Title(null_display::Focus());
    null_display::Key(c.key);
  });
  EXPECT_EQ(ShowMessageBox(nullptr, "Are you sure?", "Brisol", c.type), c.answer);
  EXPECT_EQ(caption, "Brisol");
  EXPECT_EQ(buttons, c.buttons);
  EXPECT_EQ(icon, c.icon);
  // The first button is the default, and has the focus.
  EXPECT_EQ(focus, c.buttons.front());
  EXPECT_EQ(TheBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Types, BoxTest,
    ::testing::Values(BoxCase{"OkByReturn", MB_OK, {"OK"}, false, {TKey::Return}, IDOK},
                      BoxCase{"OkByEscape", MB_ICONEXCLAMATION, {"OK"}, true, {TKey::Escape}, IDOK},
                      BoxCase{"YesByReturn",
                              MB_YESNO | MB_ICONQUESTION,
                              {"&Yes", "&No"},
                              true,
                              {TKey::Return},
                              IDYES},
                      BoxCase{"NoByItsLetter",
                              MB_YESNO | MB_ICONQUESTION,
                              {"&Yes", "&No"},
                              true,
                              {TKey::Character, 'N'},
                              IDNO},
                      BoxCase{
                          "NoByTabAndSpace", MB_YESNO, {"&Yes", "&No"}, false, {TKey::Tab}, IDNO}),
    [](const ::testing::TestParamInfo<BoxCase>& param) { return std::string(param.param.name); });

// A question has no close button and Escape does nothing: it is answered by its buttons; a run
// that can go no further (a quit) ends it unanswered, as No.
TEST(Box, AQuestionIsClosedOnlyByItsButtons) {
  bool stillUp = false;
  null_display::Post([&] {
    const THandle box = TheBox();
    null_display::Key(TKeyChord{TKey::Escape});
    EXPECT_FALSE(null_display::Close(box));
    stillUp = TheBox() != nullptr;
  });
  EXPECT_EQ(ShowMessageBox(nullptr, "Are you sure?", "Brisol", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_TRUE(stillUp);
  // An OK box's close button is OK.
  null_display::Post([] { null_display::Close(TheBox()); });
  EXPECT_EQ(ShowMessageBox(nullptr, "Done.", "Brisol", MB_OK), IDOK);
}

// Markup a path may carry is no markup to a box: its text is the characters as given.
TEST(Box, ShowsItsTextAsPlainCharacters) {
  const std::string path = "/home/<font size=7 color=red>FAKE</font><img src=/tmp/pic.png>";
  std::string shown;
  null_display::Post([&] {
    const std::vector<THandle> texts = ControlsOfKind(TheBox(), TControlKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    shown = null_display::Title(texts.front());
    EXPECT_FALSE(null_display::ControlOf(texts.front()).mnemonics);
    null_display::Key(TKeyChord{TKey::Return});
  });
  ShowMessageBox(nullptr, "Cannot write " + path + " & more", "Brisol", MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(shown, "Cannot write " + path + " & more");
}

// Whether a box of `text` stays on the null display's screen with its buttons on it, and the
// lines its text shows.
struct Fitted {
  bool onScreen = false;
  bool buttonsInside = false;
  std::vector<std::string> lines;
};

Fitted Fit(const std::string& text) {
  Fitted fitted;
  null_display::Post([&] {
    const THandle box = TheBox();
    const TRect outer = null_display::Geometry(box);
    const TRect screen(0, 0, 1024, 768);
    fitted.onScreen = outer.Width() <= screen.Width() && outer.Height() <= screen.Height();
    fitted.buttonsInside = true;
    for (THandle button : ControlsOfKind(box, TControlKind::PushButton)) {
      const TRect place = null_display::ControlOf(button).rect;
      fitted.buttonsInside &= place.right <= outer.Width() && place.bottom <= outer.Height();
    }
    const std::string shown = null_display::Title(ControlsOfKind(box, TControlKind::Text).front());
    for (std::size_t start = 0;;) {
      const std::size_t end = shown.find('\n', start);
      fitted.lines.push_back(shown.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    null_display::Key(TKeyChord{TKey::Return});
  });
  ShowMessageBox(nullptr, text, "Brisol", MB_OK | MB_ICONEXCLAMATION);
  return fitted;
}

TEST(Box, ALongPathIsWrappedInsideItsWordsAndTheBoxFitsTheScreen) {
  std::string path = "The results cannot be written to ";
  while (path.size() < 5314) path += "/folder";
  path.resize(5314);
  const Fitted fitted = Fit(path);
  EXPECT_TRUE(fitted.onScreen);
  EXPECT_TRUE(fitted.buttonsInside);
  ASSERT_GT(fitted.lines.size(), 1u);
  // Every character is there, in its order: the path is wrapped, not cut (the blank before it
  // ends a line).
  std::string joined;
  for (const std::string& line : fitted.lines) joined += line;
  EXPECT_TRUE(joined == "The results cannot be written to" + path.substr(33))
      << fitted.lines.size() << " lines of " << joined.size() << " characters";
  const auto widest = std::max_element(
      fitted.lines.begin(), fitted.lines.end(),
      [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  EXPECT_LE(Driver().TextWidth(TFontSpec{"MS Sans Serif", 8}, *widest), 1024 * 3 / 4);
}

TEST(Box, WhatCannotFitTheScreenIsCutWithAnEllipsis) {
  const Fitted fitted = Fit(std::string(60000, 'x'));
  EXPECT_TRUE(fitted.onScreen);
  EXPECT_TRUE(fitted.buttonsInside);
  ASSERT_FALSE(fitted.lines.empty());
  const std::string& last = fitted.lines.back();
  EXPECT_EQ(last.substr(last.size() - 3), "\xE2\x80\xA6");
}

TEST(WrapText, KeepsLineBreaksWrapsWordsAndBreaksAWordTooLongForALine) {
  const TFontSpec font{"MS Sans Serif", 8};
  const int width = 10 * Driver().FontBaseUnits(font).x;  // ten characters on the null display
  EXPECT_EQ(WrapText("one two three four", width, font),
            (std::vector<std::string>{"one two", "three four"}));
  EXPECT_EQ(WrapText("first\r\nsecond", width, font),
            (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(WrapText("abcdefghijklmnopqrstuvwxy", width, font),
            (std::vector<std::string>{"abcdefghij", "klmnopqrst", "uvwxy"}));
  EXPECT_EQ(
      WrapText("a "
               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
               "\xC3\xA9",
               width, font),
      (std::vector<std::string>{
          "a", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
          "\xC3\xA9"}));
  EXPECT_EQ(WrapText("", width, font), (std::vector<std::string>{""}));
}

}  // namespace
