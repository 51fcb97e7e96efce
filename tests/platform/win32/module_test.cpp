// The program's module on Windows: the resources linked into the executable's .rsrc section are
// found through the system's loader, and they are the very resources of brisol.res.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/module.h"
#include "platform/winres/resource_image.h"
#include "res/resource.h"

namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every numbered resource of the compiled script is found by the system's loader in the
// running executable with the same bytes, whatever its type.
TEST(SystemLoader, FindsEveryResourceOfTheCompiledScriptUnchanged) {
  const std::vector<std::uint8_t> compiled = ReadFile(BRISOL_RES_FILE);
  const std::optional<std::vector<ResourceEntry>> entries = ReadResourceImage(compiled);
  ASSERT_TRUE(entries);
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  int compared = 0;
  for (const ResourceEntry& entry : *entries) {
    if (!entry.type || !entry.name || entry.data.empty()) continue;
    SCOPED_TRACE(testing::Message() << "type " << *entry.type << " id " << *entry.name);
    const std::optional<ResourceBytes> found = module.FindResource(*entry.type, *entry.name);
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::equal(found->begin(), found->end(), entry.data.begin(), entry.data.end()));
    ++compared;
  }
  // Menu, accelerators, two dialogs, strings, three bitmaps, the icon images and group, version.
  EXPECT_GE(compared, 11);
}

TEST(SystemLoader, LoadsStringsAsUtf8AndMissesWhatIsNotThere) {
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  EXPECT_EQ(module.LoadString(IDS_IWIN), "I Win!");
  EXPECT_EQ(module.LoadString(999), "");
  EXPECT_FALSE(module.FindResource(RT_DIALOG, 4242));
}

// A module given an image reads that image, not the executable's resources.
TEST(SystemLoader, AModuleWithAnImageReadsTheImage) {
  const std::vector<std::uint8_t> compiled = ReadFile(BRISOL_RES_FILE);
  std::vector<std::uint8_t> damaged(compiled.begin(), compiled.begin() + 40);
  const TModule module(damaged, "damaged.res");
  EXPECT_FALSE(module.FindResource(RT_STRING, IDS_IWIN / 16 + 1));
  EXPECT_EQ(module.LoadString(IDS_IWIN), "");
}

TEST(SystemLoader, TheRunningExecutableIsAWindowsPath) {
  const std::string path = RunningExecutablePath();
  ASSERT_GE(path.size(), 4u);
  EXPECT_EQ(path[1], ':');
  EXPECT_EQ(path.substr(path.size() - 4), ".exe");
}

}  // namespace
