// How a dialog's texts read to assistive tools, decided once for every driver: each text as
// shown, which text labels which by their places, and the dialog's reading in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windowing/dialog_texts.h"

namespace {

TEST(ShownText, LeavesOutMnemonicMarksAndBreaksOnlyWhereTheyAre) {
  const struct {
    const char* text;
    bool mnemonics;
    const char* shown;
  } cases[] = {
      {"&Clear", true, "Clear"},
      {"Rock && Roll", true, "Rock & Roll"},
      {"Rock && Roll", false, "Rock && Roll"},
      {"ends with &", true, "ends with &"},
      {"&&&x", true, "&x"},
      {"two\r\nlines", true, "two lines"},
      {"  tab\tand   blanks  ", true, "tab and blanks"},
      {"", true, ""},
      {"caf\xc3\xa9 &\xc3\xa9t\xc3\xa9", true, "caf\xc3\xa9 \xc3\xa9t\xc3\xa9"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.text, c.mnemonics), c.shown) << c.text;
}

// A Statistics-like layout, in the order its template makes the controls: two headings, the
// labels of each column, then the numbers to their right.
const std::vector<TRect> kStatistics = {
    TRect(10, 5, 90, 15),     // 0 "This session"
    TRect(10, 20, 50, 30),    // 1 "You won:"
    TRect(10, 35, 50, 45),    // 2 "Drawn:"
    TRect(60, 20, 80, 30),    // 3 "2", beside "You won:"
    TRect(60, 35, 80, 45),    // 4 "0", beside "Drawn:"
    TRect(10, 55, 90, 65),    // 5 "Total"
    TRect(120, 20, 140, 30),  // 6 "9", further right on the line of "You won:" and "2"
};

TEST(DialogTexts, ATextLabelsTheNearestTextToItsRightOnItsLine) {
  const TDialogTexts texts(kStatistics);
  const struct {
    int index, label, labelled;
  } cases[] = {
      {0, -1, -1}, {1, -1, 3}, {2, -1, 4}, {3, 1, 6}, {4, 2, -1}, {5, -1, -1}, {6, 3, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts.LabelOf(c.index), c.label) << c.index;
    EXPECT_EQ(texts.LabelledBy(c.index), c.labelled) << c.index;
  }
}

TEST(DialogTexts, AnIndexThatIsNoTextsHasNoLabelAndLabelsNothing) {
  // A control a driver could not find among the dialog's texts asks with -1.
  const TDialogTexts texts(kStatistics);
  const int count = static_cast<int>(kStatistics.size());
  for (const int index : {-1, count}) {
    EXPECT_EQ(texts.LabelOf(index), -1) << index;
    EXPECT_EQ(texts.LabelledBy(index), -1) << index;
  }
  EXPECT_EQ(TDialogTexts({}).LabelledBy(-1), -1);
}

TEST(DialogTexts, ALineThatOnlyTouchesTheMiddleOrOverlapsIsNoLabel) {
  // The middle of the second text is row 10: a text whose bottom is 10 ends above it, one that
  // reaches past its left edge is not to its left.
  const TDialogTexts texts({TRect(0, 0, 20, 10), TRect(30, 5, 50, 15), TRect(0, 5, 31, 15)});
  EXPECT_EQ(texts.LabelOf(1), -1);
  EXPECT_EQ(TDialogTexts({TRect(0, 0, 20, 11), TRect(30, 5, 50, 15)}).LabelOf(1), 0);
}

TEST(DialogTexts, TheReadingGoesDownThePageEachLabelWithWhatItLabels) {
  const TDialogTexts texts(kStatistics);
  // "9" is labelled by "2", which "You won:" labels: the line reads whole.
  EXPECT_EQ(texts.Reading({"This session", "You won:", "Drawn:", "2", "0", "Total", "9"}),
            "This session. You won: 2 9. Drawn: 0. Total.");
  // A line that already ends a sentence keeps its mark; an empty one is left out.
  EXPECT_EQ(TDialogTexts({TRect(0, 0, 10, 10), TRect(0, 20, 10, 30), TRect(0, 40, 10, 50)})
                .Reading({"I Win!", "", "Why?"}),
            "I Win! Why?");
}

// A dialog is described by its reading only when a text labels another: texts that label
// nothing read well alone, and a reader would say them twice.
TEST(DialogTexts, OnlyADialogWhoseTextsLabelOneAnotherIsDescribed) {
  const std::vector<std::string> shown = {"This session", "You won:", "Drawn:", "2", "0",
                                          "Total",        "9"};
  EXPECT_EQ(TDialogTexts(kStatistics).Description(shown), TDialogTexts(kStatistics).Reading(shown));
  EXPECT_EQ(TDialogTexts({TRect(0, 0, 10, 10), TRect(0, 20, 10, 30)}).Description({"a", "b"}), "");
}

}  // namespace
