// Damaged data is "not found": truncated or corrupted images and resources give no result and
// never a read outside the data (the sanitizer build checks the latter).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/winres/accelerator_table.h"
#include "platform/winres/dialog_template.h"
#include "platform/winres/dib.h"
#include "platform/winres/group_icon.h"
#include "platform/winres/menu_template.h"
#include "platform/winres/resource_image.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

using Data = std::vector<std::uint8_t>;

// Gives the caller bytes of its own to damage. ResourceBytes only refers to the embedded image,
// which the other tests share and which must stay as it is.
Data Copy(ResourceBytes bytes) {
  return Data(bytes.begin(), bytes.end());
}

// Stores the value low byte first, as the resource formats do: 0x7FFFFFF0 becomes F0 FF FF 7F. The
// four bytes must already exist, because nothing here checks the offset or grows the data.
void Put32(Data& data, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) data[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Every resource of the program, as (type, id).
const std::pair<std::uint16_t, std::uint16_t> kResources[] = {
    {RT_MENU, 100}, {RT_ACCELERATOR, 100}, {RT_DIALOG, 1001}, {RT_DIALOG, 22000},
    {RT_STRING, 7}, {RT_BITMAP, 1},        {RT_BITMAP, 2},    {RT_BITMAP, 3},
    {RT_ICON, 1},   {RT_GROUP_ICON, 1001}, {RT_VERSION, 1}};

// The tests below take the resources they damage from MustFind: a missing one fails the test
// instead of leaving an empty resource to damage.
TEST(MustFind, FailsACheckWhenTheResourceIsMissing) {
  // Passes only if the statement inside raises exactly one non-fatal failure whose message
  // contains the text. RT_DIALOG is number 5, hence "type 5".
  EXPECT_NONFATAL_FAILURE(MustFind(RT_DIALOG, 4242), "no resource of type 5 and id 4242");
  EXPECT_FALSE(MustFind(RT_DIALOG, 1001).empty());
}

// Cuts the image at each length short of the full one. A cut inside an entry must hide all
// resources, even those lying wholly before the cut; a cut between entries may only hide the ones
// behind it.
TEST(DamagedImage, APrefixFindsNothingOrTheSameBytes) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  const ResourceBytes full = Resources().Image();
  const std::optional<std::vector<ResourceEntry>> entries = ReadResourceImage(full);
  ASSERT_TRUE(entries);
  // Where each entry's data ends (padding aside): a cut there still leaves a whole image.
  std::vector<std::size_t> wholeEnds;
  // The entries' data points into `full` itself, so subtracting its start gives an offset in the
  // image.
  for (const ResourceEntry& entry : *entries) {
    wholeEnds.push_back(
        static_cast<std::size_t>(entry.data.data() + entry.data.size() - full.data()));
  }
  for (std::size_t length = 0; length < full.size(); ++length) {
    // No bytes are copied here, which is what lets the addresses be compared with those from
    // MustFind further down.
    const ResourceBytes prefix = full.first(length);
    // A cut in an entry's trailing padding leaves the image whole too.
    const bool whole =
        length == 0 || std::any_of(wholeEnds.begin(), wholeEnds.end(), [&](std::size_t end) {
          // Rounds the end up to a multiple of 4: data ending at 45 is padded to 48, so cuts at 45
          // to 48 all count as whole. Data ending at 48 has no padding and allows only 48.
          return length >= end && length <= (end + 3) / 4 * 4;
        });
    for (const auto& [type, id] : kResources) {
      // After a whole cut both outcomes are right, since the resource may lie behind the cut; only
      // a found one is compared.
      const std::optional<ResourceBytes> found = FindResourceInImage(prefix, type, id);
      if (!whole) {
        EXPECT_FALSE(found) << "cut at " << length << ", " << type << "/" << id;
      } else if (found) {
        // The same bytes of the same image, not a copy.
        EXPECT_EQ(found->data(), MustFind(type, id).data());
        EXPECT_EQ(found->size(), MustFind(type, id).size());
      }
    }
  }
}

// An entry opens with its data size, then its header size at offset 4 and its type at offset 8.
// With a 32-byte header the second entry's data starts at 64, so size() - 64 bytes remain for it
// and one more is too many. Sizes such as 0xFFFFFFFF also catch 32-bit sums that wrap: rounding
// that one up by adding 3 would give 2.
TEST(DamagedImage, CorruptHeadersFindNothing) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  const Data image = Copy(Resources().Image());
  // The second entry (the first real resource) starts at 32.
  const struct {
    const char* what;
    std::function<void(Data&)> damage;
  } mutations[] = {
      {"header size 0", [](Data& d) { Put32(d, 32 + 4, 0); }},
      {"header size below the minimum", [](Data& d) { Put32(d, 32 + 4, 28); }},
      {"header size not a multiple of 4", [](Data& d) { Put32(d, 32 + 4, 33); }},
      {"header size past the end", [](Data& d) { Put32(d, 32 + 4, 0x7FFFFFF0); }},
      {"data size past the end", [](Data& d) { Put32(d, 32, 0xFFFFFFFF); }},
      {"data size one past the end",
       [](Data& d) { Put32(d, 32, static_cast<std::uint32_t>(d.size() - 64 + 1)); }},
      {"type name without terminator",
       [](Data& d) {
         // Fills the rest of the header from the type on, leaving both sizes intact. Each 16-bit
         // unit becomes 0x4141, neither the 0xFFFF that announces a number nor the zero that ends
         // a name.
         for (std::size_t i = 32 + 8; i < 32 + 32; ++i) d[i] = 'A';
       }},
      {"first entry's header size past the end", [](Data& d) { Put32(d, 4, 0xFFFFFFFC); }},
  };
  for (const auto& mutation : mutations) {
    // A fresh copy each time, so that one case's damage cannot make the next one pass.
    Data damaged = image;
    mutation.damage(damaged);
    for (const auto& [type, id] : kResources) {
      EXPECT_FALSE(FindResourceInImage(damaged, type, id))
          << mutation.what << ": " << type << "/" << id;
    }
  }
}

TEST(DamagedResource, EveryStrictPrefixIsRefused) {
  // Paired by index with `resources` below: a new parser needs its resource at the same position
  // there, as the loop runs to parsers.size() for both.
  const std::vector<std::pair<const char*, std::function<bool(ResourceBytes)>>> parsers = {
      {"menu", [](ResourceBytes b) { return ParseMenuTemplate(b).has_value(); }},
      {"accelerators", [](ResourceBytes b) { return ParseAcceleratorTable(b).has_value(); }},
      {"statistics", [](ResourceBytes b) { return ParseDialogTemplate(b).has_value(); }},
      {"about", [](ResourceBytes b) { return ParseDialogTemplate(b).has_value(); }},
      {"bitmap", [](ResourceBytes b) { return DecodeDib(b).has_value(); }},
      {"icon", [](ResourceBytes b) { return DecodeIconImage(b).has_value(); }},
      {"group icon", [](ResourceBytes b) { return ParseGroupIcon(b).has_value(); }},
  };
  const ResourceBytes resources[] = {
      MustFind(RT_MENU, IDM_MAIN),     MustFind(RT_ACCELERATOR, IDM_MAIN),
      MustFind(RT_DIALOG, 1001),       MustFind(RT_DIALOG, 22000),
      MustFind(RT_BITMAP, IDB_PERSON), MustFind(RT_ICON, 1),
      MustFind(RT_GROUP_ICON, IDI_APP)};
  for (std::size_t i = 0; i < parsers.size(); ++i) {
    const auto& [what, parse] = parsers[i];
    // The undamaged resource has to parse first, or the refusals below would prove nothing about
    // the cut.
    ASSERT_TRUE(parse(resources[i])) << what;
    for (std::size_t length = 0; length < resources[i].size(); ++length) {
      // Copied rather than taken as a part of the resource: behind a mere view the rest of the
      // image would follow, and a read past the cut would go unnoticed by the sanitizer.
      const Data prefix(resources[i].begin(), resources[i].begin() + length);
      EXPECT_FALSE(parse(prefix)) << what << " cut at " << length;
    }
  }
}

TEST(DamagedResource, CorruptBitmapHeadersAreRefused) {
  const Data bitmap = Copy(MustFind(RT_BITMAP, IDB_EMPTY));
  // The offsets are those of the BITMAPINFOHEADER that opens the resource. 0xFFFFFFE8 is -24 as a
  // signed width, and 17 colours are one more than a 4-bit pixel can name.
  const struct {
    const char* what;
    std::size_t offset;
    std::uint32_t value;
    // Planes and bits per pixel are 16-bit neighbours at 12 and 14; a 4-byte write to the first
    // would overwrite the second and blur which field caused the refusal.
    int bytes;
  } mutations[] = {
      {"header size 12", 0, 12, 4},
      {"header size past the end", 0, 100000, 4},
      {"width 0", 4, 0, 4},
      {"negative width", 4, 0xFFFFFFE8, 4},
      {"height 0", 8, 0, 4},
      {"huge height", 8, 0x7FFFFFFF, 4},
      {"huge width", 4, 0x7FFFFFFF, 4},
      {"two planes", 12, 2, 2},
      {"3 bits per pixel", 14, 3, 2},
      {"24 bits per pixel", 14, 24, 2},
      {"run-length coded", 16, 2, 4},
      {"17 colours", 32, 17, 4},
      {"8 colours for 4 bits", 32, 8, 4},  // indices 8 to 15 name no colour
  };
  for (const auto& m : mutations) {
    Data damaged = bitmap;
    for (int i = 0; i < m.bytes; ++i) {
      damaged[m.offset + i] = static_cast<std::uint8_t>(m.value >> (8 * i));
    }
    EXPECT_FALSE(DecodeDib(damaged)) << m.what;
  }
  // In an icon the header's height, whose low byte is at 8, counts the rows of picture and mask
  // together: 32 rows of picture are stated as 64.
  Data icon = Copy(MustFind(RT_ICON, 1));
  icon[8] = 63;  // an odd height cannot hold picture and mask
  EXPECT_FALSE(DecodeIconImage(icon));
  Data group = Copy(MustFind(RT_GROUP_ICON, IDI_APP));
  // Byte 2 is the low byte of the directory's type, which is 1 for icons.
  group[2] = 2;  // a cursor directory
  EXPECT_FALSE(ParseGroupIcon(group));
}

}  // namespace
