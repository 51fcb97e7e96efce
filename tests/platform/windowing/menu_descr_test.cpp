// The menu descriptor: the menu resource without the separators that divide its groups.
#include "platform/menu_descr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

// Items made here differ only in their text, so the text is enough to tell which ones were kept.
TMenuItem Popup(const char* text) {
  return {MF_POPUP, 0, text, {}};
}

TEST(MenuDescr, KeepsTheTopLevelItemsWithoutTheGroupSeparators) {
  const TMenuItem a = Popup("A"), b = Popup("B"), c = Popup("C");
  // An item with nothing set plays the separator: it lacks the MF_POPUP that Popup gives the
  // others.
  const TMenuItem s{};
  const struct {
    const char* name;
    std::vector<TMenuItem> topLevel;
    std::vector<std::string> kept;
  } cases[] = {
      {"program's shape", {a, s, s, s, s, s, b}, {"A", "B"}},
      {"no separators", {a, b}, {"A", "B"}},
      {"leading separator", {s, a, b}, {"A", "B"}},
      {"one per group", {a, s, b, s, c, s, s, s}, {"A", "B", "C"}},
      {"more separators than groups", {s, s, s, s, s, a, s, b}, {"A", "B"}},
      {"empty", {}, {}},
  };
  for (const auto& test : cases) {
    const TMenuDescr descr(test.topLevel);
    std::vector<std::string> kept;
    // Collecting the texts in order checks both count and sequence: a separator left in would add
    // an entry of its own and fail the comparison.
    for (const TMenuItem& item : descr.Items()) kept.push_back(item.text);
    EXPECT_EQ(kept, test.kept) << test.name;
  }
}

TEST(MenuDescr, TheProgramsMenuIsGameAndHelpAndAMissingOneIsEmpty) {
  const TMenuDescr descr(IDM_MAIN, &Resources());
  // Stops the test here on a wrong count, since the next lines index items 0 and 1.
  ASSERT_EQ(descr.Items().size(), 2u);
  EXPECT_EQ(descr.Items()[0].text, "&Game");
  EXPECT_EQ(descr.Items()[1].text, "&Help");
  // An id with no menu in the module gives a descriptor without items.
  EXPECT_TRUE(TMenuDescr(4242, &Resources()).Items().empty());
}

}  // namespace
