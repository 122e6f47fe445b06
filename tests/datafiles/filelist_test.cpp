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
  // In the two count cases both files exist, so the count alone decides: 1 or 3 against two paths
  // is refused. An unreadable count is not taken as 0, or "abc" with no paths would pass like "0"
  // does. Blanks are accepted before the count but belong to the name in a path, so
  // "Langs\GAME.txt " is not found.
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
    // Made anew for each case, so no list or file carries over to the next.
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
  // The same two lines pass below with the right key, so the key is the one thing that makes this
  // list fail.
  datafiles::SaveCodedStrings("FILELIST.TXT", datafiles::CodeEncode, datafiles::FileKey + 1, lines);
  EXPECT_FALSE(CheckFileList());
  datafiles::SaveCodedStrings("FILELIST.TXT", datafiles::CodeEncode, datafiles::FileKey, lines);
  EXPECT_TRUE(CheckFileList());
}

TEST(CheckFileList, TheBuiltDataFolderIsComplete) {
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(KELVANE_DATAS_DIR);
  bool complete = CheckFileList();
  // The current folder belongs to the whole process, so it is restored before the result is
  // checked.
  std::filesystem::current_path(previous);
  EXPECT_TRUE(complete);
}

// The list may only name files of the data folder: a line leading out of it
// names no file, even where one exists, and nothing outside is probed.
TEST(CheckFileList, PathsLeadingOutOfTheDataFolderNameNoFile) {
  ScratchDir dir;
  Touch("outside.txt");
  Touch("DATAS/Langs/GAME.txt");
  std::filesystem::current_path("DATAS");
  // Worked out after the change into DATAS, because ".." refers to the current folder. Normalizing
  // removes the "DATAS/.." step, leaving an absolute path without any step up.
  std::string outside = std::filesystem::absolute("../outside.txt").lexically_normal().string();
  std::string outsideBackslashed = outside;
  for (auto& c : outsideBackslashed) c = c == '/' ? '\\' : c;
  struct Case {
    const char* what;
    std::string line;
    bool expected;
  };
  // The refused lines all lead to files that exist, so a plain existence test would accept them.
  // "..\DATAS\Langs\GAME.txt" even ends at the accepted file and is refused for leaving the folder
  // on the way.
  const std::vector<Case> cases = {
      {"inside", "Langs\\GAME.txt", true},
      {"inside, ignoring case", "LANGS\\game.txt", true},
      {"a step up", "..\\outside.txt", false},
      {"a step up with slashes", "../outside.txt", false},
      {"down and further up", "Langs\\..\\..\\outside.txt", false},
      {"up and back in", "..\\DATAS\\Langs\\GAME.txt", false},
      {"absolute", outside, false},
      {"absolute with backslashes", outsideBackslashed, false},
  };
  for (const auto& c : cases) {
    WriteCodedLines("FILELIST.TXT", {"1", c.line});
    EXPECT_EQ(CheckFileList(), c.expected) << c.what << ": " << c.line;
  }
  // Leaves DATAS before the scratch folder that contains it is destroyed.
  std::filesystem::current_path(dir.Path());
}

// Many lines in one folder are answered from one listing of it: names that
// differ only in case, missing ones among them, keep their answers.
TEST(CheckFileList, ManyLinesOfOneFolderKeepTheirAnswers) {
  ScratchDir dir;
  // The empty first entry holds the place of the count, which is filled in after the loop as 201 -
  // 1 = 200.
  std::vector<std::string> lines = {""};
  for (int i = 0; i < 200; ++i) {
    if (i % 2 == 0) Touch("SUDOKUS/File" + std::to_string(i) + ".g8");
    lines.push_back("sudokus\\FILE" + std::to_string(i) + ".G8");
  }
  lines[0] = std::to_string(lines.size() - 1);
  WriteCodedLines("FILELIST.TXT", lines);
  EXPECT_FALSE(CheckFileList());  // the odd ones are missing
  // These files appear between two checks, so the second check must list the folder again and not
  // reuse what the first one saw.
  for (int i = 1; i < 200; i += 2) Touch("SUDOKUS/file" + std::to_string(i) + ".G8");
  EXPECT_TRUE(CheckFileList());
}
