/*
 * Tables of exact strings fix how whole-number entries are read from and written into INI text
 * held in memory. FindProfileInt gives the number or nullopt, and SetProfileInt gives the whole
 * new text, so a case needs no file. The first tests cover reading, the value and then the layout
 * around it; one covers the names both functions take; the rest compare written texts byte for
 * byte or read them back. The cases share no state and run in any order.
 */
#include "platform/core/ini_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// The expected nullopt covers an absent entry and an unreadable value alike. The entry is a
// std::string because some cases hold a NUL byte or a megabyte of digits.
struct ValueCase {
  std::string entry;  // one line of section "Statistics"
  std::optional<int> expected;
};

TEST(IniTextTest, EntryValuesReadStrictlyAsDecimalIntegers) {
  // 4294967308 is 2^32 + 12, so a reader that wrapped at 32 bits would return 12 instead of
  // nullopt. Length alone decides nothing: a megabyte of zeros and a 5 reads as 5, a megabyte of
  // sevens as missing. The literal with the NUL is joined from two pieces because \02 would be a
  // single octal escape.
  const ValueCase cases[] = {
      {"YouWon=12", 12},
      {"YouWon=0", 0},
      {"YouWon=-7", -7},
      {"YouWon=007", 7},
      {"YouWon= 41 ", 41},
      {"  YouWon\t=\t41\t", 41},
      {"youwon=3", 3},
      {"YOUWON=3", 3},
      {"YouWon=2147483647", INT_MAX},
      {"YouWon=-2147483648", INT_MIN},
      {"YouWon=2147483648", std::nullopt},
      {"YouWon=-2147483649", std::nullopt},
      {"YouWon=4294967308", std::nullopt},
      {"YouWon=99999999999999999999999999999", std::nullopt},
      {"YouWon=12abc", std::nullopt},
      {"YouWon=abc", std::nullopt},
      {"YouWon=", std::nullopt},
      {"YouWon=   ", std::nullopt},
      {"YouWon=+3", std::nullopt},
      {"YouWon=-", std::nullopt},
      {"YouWon=--3", std::nullopt},
      {"YouWon=0x10", std::nullopt},
      {"YouWon=1e3", std::nullopt},
      {"YouWon=1 2", std::nullopt},
      {"YouWon=3 ; a note", std::nullopt},
      {"YouWon=1=2", std::nullopt},
      {"YouWon=\"5\"", std::nullopt},
      {"YouWon=\xd9\xa3", std::nullopt},
      {"YouWon=1\0"s + "2", std::nullopt},
      {"YouWon=4\r", 4},
      {"You Won=4", std::nullopt},
      {"YouWonX=4", std::nullopt},
      {";YouWon=4", std::nullopt},
      {"YouWon", std::nullopt},
      {"YouWon=" + std::string(1 << 20, '7'), std::nullopt},
      {"YouWon=" + std::string(1 << 20, '0') + "5", 5},
  };
  for (const ValueCase& c : cases) {
    // The failure message is cut to 60 characters so that a megabyte entry does not flood the log.
    EXPECT_EQ(FindProfileInt("[Statistics]\n" + c.entry + "\n", "Statistics", "YouWon"), c.expected)
        << c.entry.substr(0, 60);
  }
}

// Unlike ValueCase, this holds the whole text, so the headers and line ends belong to the case.
struct TextCase {
  std::string text;
  std::optional<int> expected;  // of "YouWon" in "Statistics"
};

TEST(IniTextTest, SectionsAndKeysAreFoundWhateverTheLayout) {
  // The first section of a name is the one that counts, and in it the first entry: with YouWon=9
  // in a second [Statistics] the result is nullopt, not 9. A header without its closing bracket
  // still opens its section. One literal is split after \xBF because the digit 3 would otherwise
  // extend the hex escape.
  const TextCase cases[] = {
      {"", std::nullopt},
      {"YouWon=3\n", std::nullopt},
      {"[Settings]\nYouWon=3\n", std::nullopt},
      {"[statistics]\nYouWon=3\n", 3},
      {"[ Statistics ]  ; totals\r\nYouWon=3\r\n", 3},
      {"  [Statistics]\nYouWon=3", 3},
      {"[Statistics]\r\nYouWon=3\r", 3},
      {"[Statistics\nYouWon=6\n", 6},
      {"[Statistics]\nDrawn=1\n\n; YouWon=2\n\nYouWon=5\n", 5},
      {"[Statistics]\nYouWon=3\n[Other]\nYouWon=9\n", 3},
      {"[Other]\nYouWon=9\n[Statistics]\nYouWon=3\n", 3},
      {"[Statistics]\nYouWon=3\nYouWon=9\n", 3},
      {"[Statistics]\nDrawn=1\n[Other]\n[Statistics]\nYouWon=9\n", std::nullopt},
      {"[Statistics]\n[Settings]\nYouWon=9\n", std::nullopt},
      {"\x01\xff[\0]\n[Statistics]\n\xfe=\x80\n\0\0\nYouWon=8\n\0\0"s, 8},
      {std::string(1 << 20, 'x') + "\n[Statistics]\nYouWon=8\n", 8},
      {"[Statistics]\n" + std::string(1 << 20, '=') + "\nYouWon=8\n", 8},
      // Files joined together carry a byte-order mark in their middle, which is no part of a
      // name.
      {"[Settings]\nLevel=1\n\xEF\xBB\xBF[Statistics]\nYouWon=3\n", 3},
      {"[\xEF\xBB\xBFStatistics]\nYouWon=3\n", 3},
      {"[Statistics]\n\xEF\xBB\xBFYouWon=3\n", 3},
      {"[Statistics]\nYouWon=\xEF\xBB\xBF"
       "3\n",
       3},
      {"[Statistics]\nYouWon=3\xEF\xBB\xBF\n", 3},
      {"[Statistics]\nYou\xEF\xBB\xBFWon=3\n", std::nullopt},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(FindProfileInt(c.text, "Statistics", "YouWon"), c.expected) << c.text.substr(0, 80);
  }
}

TEST(IniTextTest, OnlyPlainNamesCanBeReadOrWritten) {
  // A space inside a name and bytes beyond ASCII are allowed.
  for (const char* name : {"Settings", "Level", "IWon", "x", "a b", "D\xc3\xa9"}) {
    EXPECT_TRUE(IsPlainProfileName(name)) << name;
  }
  // Each of these would be ambiguous or lost in a line of the file: an empty name, spaces at the
  // edges, the signs = [ ] and control characters. The s suffix keeps the NUL in the last one.
  for (const std::string& name :
       {""s, " a"s, "a "s, "a=b"s, "[a"s, "a]"s, "a\nb"s, "a\rb"s, "a\tb"s, "a\x7f"s, "a\0b"s}) {
    EXPECT_FALSE(IsPlainProfileName(name)) << name;
    const std::string text = "[S]\nA=1\n";
    // A refused name gives no error on writing: the text comes back unchanged, whether the name is
    // the section's or the key's.
    EXPECT_EQ(SetProfileInt(text, name, "A", 2), text);
    EXPECT_EQ(SetProfileInt(text, "S", name, 2), text);
    // The name is refused even where the text spells it out, as with [a=b] followed by a=b=1.
    EXPECT_EQ(FindProfileInt("[" + name + "]\n" + name + "=1\n", name, name), std::nullopt);
  }
}

struct EditCase {
  std::string before;
  const char* section;
  const char* key;
  int value;
  std::string after;
};

TEST(IniTextTest, SettingAnEntryChangesOnlyWhatItMust) {
  // An existing entry keeps its line and its spelling of the key, and of duplicates the first
  // changes. A new entry goes after the section's last entry, before the blank lines that follow,
  // or right under the header if the section has no entry. In the text with mixed line ends the
  // added lines take \n, its first one. An entry added at the end of a text without a final line
  // end leaves it without one, but a new section ends with one.
  const EditCase cases[] = {
      {"", "Statistics", "YouWon", 1, "[Statistics]\nYouWon=1\n"},
      {"[Statistics]\nYouWon=3\n", "Statistics", "YouWon", 4, "[Statistics]\nYouWon=4\n"},
      {"[Statistics]\nYouWon=9\n", "Statistics", "YouWon", 10, "[Statistics]\nYouWon=10\n"},
      {"[Statistics]\nYouWon=12\n", "Statistics", "YouWon", -3, "[Statistics]\nYouWon=-3\n"},
      {"[Statistics]\nYouWon=0\n", "Statistics", "YouWon", INT_MIN,
       "[Statistics]\nYouWon=-2147483648\n"},
      {"[statistics]\nyouwon=3\n", "Statistics", "YouWon", 4, "[statistics]\nyouwon=4\n"},
      {"[Statistics]\nYouWon=\n", "Statistics", "YouWon", 5, "[Statistics]\nYouWon=5\n"},
      {"[Statistics]\nYouWon=1\nYouWon=2\n", "Statistics", "YouWon", 7,
       "[Statistics]\nYouWon=7\nYouWon=2\n"},
      {"[Statistics]\r\nYouWon=3\r\n", "Statistics", "Drawn", 0,
       "[Statistics]\r\nYouWon=3\r\nDrawn=0\r\n"},
      {"[Statistics]\nYouWon=3", "Statistics", "Drawn", 0, "[Statistics]\nYouWon=3\nDrawn=0"},
      {"[Statistics]", "Statistics", "YouWon", 1, "[Statistics]\nYouWon=1"},
      {"[Statistics]\nYouWon=3\n\n[Settings]\nLevel=1\n", "Statistics", "Drawn", 2,
       "[Statistics]\nYouWon=3\nDrawn=2\n\n[Settings]\nLevel=1\n"},
      {"[Statistics]\n; totals\n\n[Settings]\n", "Statistics", "IWon", 1,
       "[Statistics]\nIWon=1\n; totals\n\n[Settings]\n"},
      {"[Statistics]\nA=1\n[Other]\n[Statistics]\nYouWon=2\n", "Statistics", "YouWon", 7,
       "[Statistics]\nA=1\nYouWon=7\n[Other]\n[Statistics]\nYouWon=2\n"},
      {"[Settings]\r\nLevel=1\r\n", "Statistics", "YouWon", 1,
       "[Settings]\r\nLevel=1\r\n[Statistics]\r\nYouWon=1\r\n"},
      {"; note", "Statistics", "YouWon", 1, "; note\n[Statistics]\nYouWon=1\n"},
      {"[Settings]\nLevel=1\r\n", "Statistics", "YouWon", 1,
       "[Settings]\nLevel=1\r\n[Statistics]\nYouWon=1\n"},
      {"\xEF\xBB\xBF[Settings]\r\nLevel=1\r\n\xEF\xBB\xBF[Statistics]\r\nYouWon=3\r\n",
       "Statistics", "YouWon", 4,
       "\xEF\xBB\xBF[Settings]\r\nLevel=1\r\n\xEF\xBB\xBF[Statistics]\r\nYouWon=4\r\n"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(SetProfileInt(c.before, c.section, c.key, c.value), c.after) << c.before;
  }
}

// A value the person wrote that reads as missing is not lost when the entry is set: its line
// stays, as a comment above the new one, in the file's line ends.
TEST(IniTextTest, AValueThatReadsAsMissingIsKeptAsACommentWhenSet) {
  // The old line is kept whole behind "; ", its leading spaces included, while the new entry keeps
  // the spacing around the value: "  YouWon =  junk  " becomes "  YouWon =  5  ". In that case the
  // comment ends with \n, the text's first line end, and the entry keeps its own \r\n.
  const EditCase cases[] = {
      {"[Statistics]\nYouWon=+5\n", "Statistics", "YouWon", 1,
       "[Statistics]\n; YouWon=+5\nYouWon=1\n"},
      {"[Statistics]\r\nYouWon=5\0\r\n"s, "Statistics", "YouWon", 1,
       "[Statistics]\r\n; YouWon=5\0\r\nYouWon=1\r\n"s},
      {"[Statistics]\nYouWon=2147483648\nIWon=1\n", "Statistics", "YouWon", 1,
       "[Statistics]\n; YouWon=2147483648\nYouWon=1\nIWon=1\n"},
      {"[Statistics]\rYouWon=18446744073709551616", "Statistics", "YouWon", 1,
       "[Statistics]\r; YouWon=18446744073709551616\rYouWon=1"},
      {"[Statistics]\n  YouWon =  junk  \r\n", "Statistics", "YouWon", 5,
       "[Statistics]\n;   YouWon =  junk  \n  YouWon =  5  \r\n"},
      {"[Settings]\nLevel=Expert\n", "Settings", "Level", 2,
       "[Settings]\n; Level=Expert\nLevel=2\n"},
      // Nothing was written there to keep.
      {"[Statistics]\nYouWon=  \n", "Statistics", "YouWon", 1, "[Statistics]\nYouWon=  1\n"},
  };
  for (const EditCase& c : cases) {
    const std::string after = SetProfileInt(c.before, c.section, c.key, c.value);
    EXPECT_EQ(after, c.after) << c.before;
    // The next write finds a number and changes only it.
    EXPECT_EQ(FindProfileInt(after, c.section, c.key), c.value) << c.before;
    // Equal sizes show that no second comment was added. This needs values whose successor has as
    // many digits, as 1, 2 and 5 have; a case with 9 would grow by a byte and fail.
    EXPECT_EQ(SetProfileInt(after, c.section, c.key, c.value + 1).size(), after.size()) << c.before;
  }
}

// A file edited by hand, with the values of "level" and "IWon" filled in.
std::string HandEditedFile(const std::string& level, const std::string& iWon) {
  // The text around the two values is fixed, so two results differ in nothing but the arguments.
  // It mixes lower-case names, spaces, a tab, a note after a header and a last line without a line
  // end.
  return "; Brisol settings, edited by hand\r\n"
         "\r\n"
         "[Window]\r\n"
         "  Left = 10\r\n"
         "[settings]   ; level chosen from the menu\r\n"
         "level = " +
         level +
         "   \r\n"
         "Sound=on\r\n"
         "\r\n"
         "[Statistics]\r\n"
         "YouWon=3\r\n"
         "Drawn =  1\r\n"
         "\tIWon\t=" +
         iWon +
         "\r\n"
         "\r\n"
         "; end";
}

TEST(IniTextTest, AHandEditedFileKeepsEveryOtherByte) {
  const std::string before = HandEditedFile("0", "5");
  EXPECT_EQ(SetProfileInt(before, "Settings", "Level", 2), HandEditedFile("2", "5"));
  // The value grows from one character to seven, so the text after it has to move without being
  // overwritten.
  EXPECT_EQ(SetProfileInt(before, "Statistics", "IWon", -123456), HandEditedFile("0", "-123456"));
  EXPECT_EQ(FindProfileInt(before, "Statistics", "Drawn"), 1);
  EXPECT_EQ(FindProfileInt(before, "Settings", "Sound"), std::nullopt);
  EXPECT_EQ(FindProfileInt(before, "Window", "Left"), 10);
}

TEST(IniTextTest, SettingOneEntryLeavesTheValueOfEveryOtherOne) {
  const std::string before = HandEditedFile("0", "5");
  const char* sections[] = {"Window", "Settings", "Statistics", "New"};
  const char* keys[] = {"Left", "Level", "Sound", "YouWon", "Drawn", "IWon", "Other"};
  for (const char* section : sections) {
    for (const char* key : keys) {
      // Many of these pairs are not in the file, such as Left in Statistics or anything in New, so
      // the loops also cover adding entries and a section. Sound=on is the entry whose old value
      // is no number.
      const std::string after = SetProfileInt(before, section, key, 77);
      EXPECT_EQ(FindProfileInt(after, section, key), 77) << section << " " << key;
      for (const char* otherSection : sections) {
        for (const char* otherKey : keys) {
          if (otherSection == section && otherKey == key) continue;
          // The optionals are compared, so an entry that was missing before must still be missing,
          // not merely keep its number.
          EXPECT_EQ(FindProfileInt(after, otherSection, otherKey),
                    FindProfileInt(before, otherSection, otherKey))
              << "setting " << section << " " << key << " changed " << otherSection << " "
              << otherKey;
        }
      }
    }
  }
}

}  // namespace
