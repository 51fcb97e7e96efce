// The About box: its version line, copyright and special-build texts from the version
// resource of the module's file, and the template's texts where the resource has none.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/message_box.h"
#include "platform/module.h"
#include "platform/null/null_display.h"
#include "res/resource.h"
#include "ui/about_dlg.h"

namespace {

using Texts = std::array<std::string, 3>;  // controls 22001, 22002 and 22003

Texts TextsOf(const TDialog& dialog) {
  Texts texts;
  for (int id = IDC_VERSION; id <= IDC_SPECIALBUILD; ++id) {
    texts[static_cast<std::size_t>(id - IDC_VERSION)] = null_display::Title(dialog.GetDlgItem(id));
  }
  return texts;
}

// The texts of the About box for a module with the program's resources, loaded from `file`.
Texts AboutTextsFor(const std::string& file) {
  TModule module(EmbeddedResourceImage(), file);
  TAboutDlg about(nullptr, IDD_ABOUT, &module);
  EXPECT_TRUE(about.Create());
  return TextsOf(about);
}

// The template's own texts, as a dialog that fills nothing in shows them.
Texts TemplateTexts() {
  TDialog plain(nullptr, IDD_ABOUT);
  EXPECT_TRUE(plain.Create());
  return TextsOf(plain);
}

std::string TestFile(const char* name) {
  return std::string(VERSION_TEST_DIR) + "/" + name;
}

}  // namespace

TEST(AboutBox, ShowsTheShippedVersionBlock) {
  TAboutDlg about(nullptr, IDD_ABOUT);
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(TextsOf(about), (Texts{"Brisol Version 1.0",
                                   "Copyright 1996 Quillmoor Software. All rights reserved.", ""}));
  EXPECT_NE(TextsOf(about)[1], TemplateTexts()[1]);
}

TEST(AboutBox, FillsWhatTheVersionBlockHasAndKeepsTheRest) {
#ifdef _WIN32
  GTEST_SKIP() << "the version blocks it reads are ELF files, which only Linux reads";
#endif
  const Texts kept = TemplateTexts();
  ASSERT_EQ(kept[0], "Version");
  ASSERT_EQ(kept[2], "");
  struct Case {
    const char* file;
    Texts texts;
  };
  const Case cases[] = {
      {"build_note.elf",
       {"Brisol Version 2.3 beta", "Copyright 1996 Test", "Private build for testing"}},
      // A product name without a product version leaves the line alone.
      {"no_product_version.elf", {"Version", "Copyright 1996 Test", ""}},
      // No resources in the file at all, and a block without a translation.
      {"build_note_no_rsrc.elf", kept},
      {"no_translation.elf", kept},
      {"no such file", kept},
      // Name, "Version" and version run past 255 bytes and are cut there, inside the last
      // letter of the name, which is dropped whole.
      {"long_name.elf", {std::string(254, 'a'), kept[1], ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(AboutTextsFor(TestFile(c.file)), c.texts);
  }
}

TEST(AboutBox, ARunAgainShowsTheSameTexts) {
  TAboutDlg about(nullptr, IDD_ABOUT);
  Texts first;
  Texts second;
  for (Texts* texts : {&first, &second}) {
    null_display::Post([&] {
      *texts = TextsOf(about);
      null_display::Close(about.GetHandle());
    });
    EXPECT_EQ(about.Execute(), IDCANCEL);
  }
  EXPECT_EQ(first[0], "Brisol Version 1.0");
  EXPECT_EQ(second, first);
  EXPECT_EQ(about.Children().size(), 3u);
}
