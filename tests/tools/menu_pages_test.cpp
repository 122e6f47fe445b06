// The menu page files from one layout per page and a caption table per
// language: what the expansion keeps and replaces, the faults it names, and
// the shipped pages exactly as they were written one file per language.
#include "tools/kelvane-data/menu_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <utility>

#include "tests/support/test_support.h"
#include "tests/tools/build_refusal.h"

namespace fs = std::filesystem;

namespace {

using tools_test::Refusal;

TEST(MenuPages, KeyLinesTakeTheLanguagesTextAndEveryOtherLineStays) {
  const kelvane_data::menus::CaptionTable table =
      kelvane_data::menus::ReadCaptionTable("captions-L1.txt", "German",
                                            {"# a comment", "", "p.title = Optionen", "p.hint =  Zwei~Zeilen~",
                                             "p.blank =", "p.sum = 1 = 1 ", "p.width = 260"});
  // Each layout line and what the page file gets for it.
  const std::pair<std::string, std::string> lines[] = {
      {"[SETTINGS]", "[SETTINGS]"},
      {"{p.title}", "Optionen"},
      {"{}", "{}"},
      {"{p.title} ", "{p.title} "},
      {"x{p.title}", "x{p.title}"},
      {"{p.hint}", "Zwei~Zeilen~"},
      {"{p.blank}", ""},
      {"{p.sum}", "1 = 1 "},
      {"{p.width}", "260"},
      {"", ""},
      {"[ACTION 1]", "[ACTION 1]"},
  };
  std::vector<std::string> layout, expected;
  for (const auto& [in, out] : lines) {
    layout.push_back(in);
    expected.push_back(out);
  }
  EXPECT_EQ(kelvane_data::menus::ExpandLayout("layout/10.txt", layout, table), expected);
}

TEST(MenuPages, FaultsNameTheFileLineKeyAndLanguage) {
  struct Case {
    std::vector<std::string> table;
    std::string refusal;
  } cases[] = {
      {{"p.a = A", "p.b B"}, "captions-L1.txt:2: not 'key = text'"},
      {{"= A"}, "captions-L1.txt:1: not 'key = text'"},
      {{"p.a = A", "# again", "p.a = B"}, "captions-L1.txt:3: 'p.a' is given twice"},
      {{"p.b = B"}, "layout/10.txt:2: the caption 'p.a' is missing from captions-L1.txt (German)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    const std::string message = Refusal([&] {
      const auto table = kelvane_data::menus::ReadCaptionTable("captions-L1.txt", "German", c.table);
      kelvane_data::menus::ExpandLayout("layout/10.txt", {"[SETTINGS]", "{p.a}"}, table);
    });
    EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
  }
}

std::uint64_t Fnv1a(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
    hash = (hash ^ static_cast<unsigned char>(*it)) * 0x100000001b3u;
  }
  return hash;
}

// The coded page files the build made, byte for byte those of the sources
// they came from when each language had a whole file of its own. A caption or
// layout changed on purpose changes its file's hash: put the new one here.
TEST(MenuPages, ShippedPagesAreTheBytesTheyWere) {
  const struct {
    const char* file;
    std::uint64_t hash;
  } pages[] = {
      {"1.txt", 0x3b0890cd02cd2c64},     {"1-L1.txt", 0x2c4d33259ce01eed},  {"10.txt", 0xa435641f99a4ff15},
      {"10-L1.txt", 0x58a4358e763df9d2}, {"11.txt", 0x3cfd49cab1b7b6d7},    {"11-L1.txt", 0x082f09a55ecb8f6a},
      {"12.txt", 0x07e9555f01a0e19d},    {"12-L1.txt", 0x253d79bb3fdc6626}, {"20.txt", 0x9808e50ebc08fccb},
      {"20-L1.txt", 0x869fb0ecb20f22c0}, {"97.txt", 0x0834675b8e0c9e4f},    {"97-L1.txt", 0x7f67899b2d757a9a},
      {"98.txt", 0x42a5104c505162f2},    {"98-L1.txt", 0x4fa037272695a710}, {"99.txt", 0xdf643b483f79203a},
      {"99-L1.txt", 0xa81ebf203f8b2671},
  };
  for (const auto& page : pages) {
    const fs::path file = fs::path(KELVANE_DATAS_DIR) / "Menu" / page.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::uint64_t hash = Fnv1a(file);
    EXPECT_EQ(hash, page.hash) << page.file << " changed, now 0x" << std::hex << hash;
  }
}

}  // namespace
