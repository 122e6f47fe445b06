// The data builder: the texts and puzzles it writes, and damaged assets that
// stop it with the file and line at fault.
#include "tools/kelvane-data/builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/support/test_support.h"
#include "tests/tools/build_refusal.h"

namespace fs = std::filesystem;

namespace {

// A copy of the real assets that a test may damage.
class BuilderTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshAssets(); }

  void FreshAssets() {
    assets_ = scratch_.Path() / "assets";
    fs::remove_all(assets_);
    fs::copy(fs::path(KELVANE_SOURCE_DIR) / "assets", assets_, fs::copy_options::recursive);
  }

  void Replace(const std::string& relative, const std::string& content) {
    std::ofstream(assets_ / relative, std::ios::binary | std::ios::trunc) << content;
  }

  std::string BuildError(void (*part)(kelvane_data::DataWriter&)) {
    kelvane_data::DataWriter writer(scratch_.Path() / "out", assets_);
    return tools_test::Refusal([&] { part(writer); });
  }

  testing_support::ScratchDir scratch_;
  fs::path assets_;
};

TEST_F(BuilderTest, DamagedLanguageFileNamesFileAndLine) {
  struct Case {
    const char* file;
    const char* content;
    const char* where;
  } cases[] = {
      {"Langs/GAME.txt", "Level \n\n\n\n\n\nPrint size: \nSolution\nMusic volume: \noff\nBest times\n", "GAME.txt:12:"},
      {"Langs/GAME-L1.txt", "Stufe \n\n\n\n\n\n\nL\xC3\xB6sung\nM: \naus\nB\nV\n", "GAME-L1.txt:7:"},
      // The print dialog's words follow the game's older lines.
      {"Langs/GAME.txt",
       "Level \n\n\n\n\n\nPrint size: \nSolution\nMusic volume: \noff\nBest times\nFun\nPrint setup\n",
       "GAME.txt:14: missing line"},
      {"Langs/GAME-L1.txt", "S \n\n\n\n\n\nD: \nL\nM: \naus\nB\nV\nDruck\nDrucker:\nExemplare:\nDatei:\nOK\n\nPDF\n",
       "GAME-L1.txt:18: empty line"},
      {"Langs/SPLASH1.txt", "Nur eine Zeile\n", "SPLASH1.txt:2:"},
      {"Langs/SPLASH.txt", "", "SPLASH.txt:1:"},
  };
  for (const Case& c : cases) {
    FreshAssets();
    Replace(c.file, c.content);
    std::string message = BuildError(kelvane_data::BuildTexts);
    EXPECT_NE(message.find(c.where), std::string::npos) << c.file << ": " << message;
  }
}

// The printed page's footer line: the game's name and version, or empty (then
// the page leaves it out); never missing, never a placeholder address.
TEST_F(BuilderTest, PrintFooterLineIsPresentAndNoPlaceholder) {
  const std::string game =
      "Level \n\n\n\n\n\nPrint size: \nSolution\nMusic volume: \noff\nBest times \nHave fun!\n"
      "Print setup\nPrinter:\nCopies:\nFile:\nOK\nCancel\nPDF file\n";
  struct Case {
    const char* footer;  // nullptr: no footer line
    const char* refusal;
  } cases[] = {
      {nullptr, "GAME.txt:20: missing line"},
      {"kelvane.example", "GAME.txt:20: a placeholder address: 'kelvane.example'"},
      {"www.Example.com/kelvane", "GAME.txt:20: a placeholder address"},
      {"", ""},
      {"Kelvane Sudoku Version 1.15d", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footer == nullptr ? "no footer" : c.footer);
    FreshAssets();
    Replace("Langs/GAME.txt", game + (c.footer == nullptr ? "" : std::string(c.footer) + "\n"));
    const std::string message = BuildError(kelvane_data::BuildTexts);
    if (*c.refusal == '\0') {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
    }
  }
}

TEST_F(BuilderTest, DamagedSeedsNameFileAndLine) {
  struct Case {
    const char* content;
    const char* where;
  } cases[] = {
      {"# seeds\n1\n2\nthree\n4\n5\n6\n7\n", "seeds.txt:4: 'three' is not a number"},
      {"1\n2\n3\n4\n5\n6\n", "seeds.txt:7: missing line"},
      {"1\n2\n3 \n4\n5\n6\n7\n", "seeds.txt:3:"},
  };
  for (const Case& c : cases) {
    FreshAssets();
    Replace("SUDOKUS/seeds.txt", c.content);
    std::string message = BuildError(kelvane_data::BuildPuzzles);
    EXPECT_NE(message.find(c.where), std::string::npos) << c.content << ": " << message;
  }
}

TEST_F(BuilderTest, MissingAssetIsNamed) {
  fs::remove(assets_ / "Langs/GAME-L1.txt");
  EXPECT_NE(BuildError(kelvane_data::BuildTexts).find("GAME-L1.txt"), std::string::npos);
}

// A caption one language lacks stops the build: the page, the key, the language.
TEST_F(BuilderTest, MissingCaptionNamesPageKeyAndLanguage) {
  std::ifstream in(assets_ / "Menu/captions-L1.txt", std::ios::binary);
  std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string line = "options.title = Optionen\n";
  ASSERT_NE(table.find(line), std::string::npos);
  Replace("Menu/captions-L1.txt", table.erase(table.find(line), line.size()));
  EXPECT_NE(
      BuildError(kelvane_data::BuildMenus)
          .find("Menu/layout/10.txt:3: the caption 'options.title' is missing from Menu/captions-L1.txt (German)"),
      std::string::npos);
}

// German texts reach the game as Windows-1252: one byte per umlaut.
TEST_F(BuilderTest, GermanTextsAreWindows1252) {
  kelvane_data::DataWriter writer(scratch_.Path() / "out", assets_);
  kelvane_data::BuildTexts(writer);
  fs::current_path(scratch_.Path() / "out");
  std::vector<std::string> lines = testing_support::ReadCodedLines("Langs\\GAME-L1.txt");
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[7], "L\xF6sung");
  EXPECT_NE(lines[6].find('\xF6'), std::string::npos);
}

}  // namespace

namespace {

// The same sources give the same bytes: a fresh build of the texts and the
// puzzles, on however many threads, matches the DATAS the build made.
TEST_F(BuilderTest, RebuildGivesTheSameBytes) {
  fs::path out = scratch_.Path() / "again";
  kelvane_data::DataWriter writer(out, fs::path(KELVANE_SOURCE_DIR) / "assets");
  kelvane_data::BuildTexts(writer);
  kelvane_data::BuildPuzzles(writer);
  std::vector<std::string> files = writer.Files();
  ASSERT_EQ(files.size(), 245u);
  for (std::string name : files) {
    std::replace(name.begin(), name.end(), '\\', '/');
    auto bytes = [](const fs::path& path) {
      std::ifstream in(path, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes(out / name), bytes(fs::path(KELVANE_DATAS_DIR) / name)) << name;
  }
}

}  // namespace
