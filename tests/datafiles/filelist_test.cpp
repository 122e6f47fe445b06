// The data-file check over FILELIST.TXT.
#include "datafiles/filelist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datafiles/encrypt.h"
#include "platform/stringlist.h"
#include "tests/support/test_support.h"

using datafiles::CheckFileList;
using testing_support::ScratchDir;
using testing_support::WriteCodedLines;

namespace {

void Touch(const std::string& path) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

}  // namespace

TEST(CheckFileList, Table) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"complete", {"2", "Graphics\\Backs\\Green.K5G", "Langs\\GAME.txt"}, true},
      {"no paths", {"0"}, true},
      {"leading blanks in the count", {" 2", "Graphics\\Backs\\Green.K5G", "Langs\\GAME.txt"}, true},
      {"names looked up ignoring case", {"1", "langs\\game.TXT"}, true},
      {"count too small", {"1", "Graphics\\Backs\\Green.K5G", "Langs\\GAME.txt"}, false},
      {"count too large", {"3", "Graphics\\Backs\\Green.K5G", "Langs\\GAME.txt"}, false},
      {"unreadable count alone", {"abc"}, false},
      {"unreadable count", {"two", "Langs\\GAME.txt", "Langs\\SPLASH.txt"}, false},
      {"empty count line", {"", "Langs\\GAME.txt"}, false},
      {"a missing file", {"2", "Langs\\GAME.txt", "Langs\\NONE.txt"}, false},
      {"a missing file first", {"2", "Langs\\NONE.txt", "Langs\\GAME.txt"}, false},
      {"a folder", {"1", "Langs"}, false},
      {"a trailing blank", {"1", "Langs\\GAME.txt "}, false},
      {"a leading blank", {"1", " Langs\\GAME.txt"}, false},
      {"an empty path", {"1", ""}, false},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    Touch("Graphics/Backs/Green.K5G");
    Touch("Langs/GAME.txt");
    Touch("Langs/SPLASH.txt");
    WriteCodedLines("FILELIST.TXT", c.lines);
    EXPECT_EQ(CheckFileList(), c.expected) << c.what;
  }
}

TEST(CheckFileList, MissingEmptyOrForeignListFails) {
  ScratchDir dir;
  Touch("Langs/GAME.txt");
  EXPECT_FALSE(CheckFileList());  // no list at all

  std::ofstream("FILELIST.TXT", std::ios::trunc).close();
  EXPECT_FALSE(CheckFileList());  // no line

  // A list coded with another key decodes to garbage.
  platform::TStringList lines{"1", "Langs\\GAME.txt"};
  datafiles::SaveCodedStrings("FILELIST.TXT", datafiles::CodeEncode, datafiles::FileKey + 1, lines);
  EXPECT_FALSE(CheckFileList());
  datafiles::SaveCodedStrings("FILELIST.TXT", datafiles::CodeEncode, datafiles::FileKey, lines);
  EXPECT_TRUE(CheckFileList());
}

TEST(CheckFileList, TheBuiltDataFolderIsComplete) {
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(KELVANE_DATAS_DIR);
  bool complete = CheckFileList();
  std::filesystem::current_path(previous);
  EXPECT_TRUE(complete);
}
