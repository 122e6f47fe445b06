// Files that failed to load are moved aside, once, before a save over them.
#include "datafiles/badfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

using namespace datafiles;
using testing_support::ReadRaw;
using testing_support::ScratchDir;
using testing_support::WriteRaw;

namespace {

class BadFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetBadFilesState(); }
  void TearDown() override { ResetBadFilesState(); }
  ScratchDir dir;
};

TEST_F(BadFilesTest, OnlyAFileThatFailedIsMovedAsideAndOnlyOnce) {
  WriteRaw("SAVED\\Temp.G8", {1, 2, 3});
  SetAsideBadFile("SAVED\\Temp.G8");  // never failed: stays
  EXPECT_TRUE(platform::FileExists("SAVED\\Temp.G8"));
  EXPECT_FALSE(platform::FileExists("SAVED\\Temp.G8.bad"));

  NoteBadFile("SAVED\\Temp.G8");
  SetAsideBadFile("SAVED\\Temp.G8");
  EXPECT_FALSE(platform::FileExists("SAVED\\Temp.G8"));
  EXPECT_EQ(ReadRaw("SAVED\\Temp.G8.bad"), (std::vector<unsigned char>{1, 2, 3}));
  EXPECT_FALSE(IsBadFile("SAVED\\Temp.G8"));

  // The next file of that name is a good one the game wrote: it is not moved.
  WriteRaw("SAVED\\Temp.G8", {4});
  SetAsideBadFile("SAVED\\Temp.G8");
  EXPECT_EQ(ReadRaw("SAVED\\Temp.G8.bad"), (std::vector<unsigned char>{1, 2, 3}));
}

TEST_F(BadFilesTest, AFileThatIsGoneIsForgotten) {
  NoteBadFile("GAME.CFG");
  EXPECT_NO_THROW(SetAsideBadFile("GAME.CFG"));
  EXPECT_FALSE(IsBadFile("GAME.CFG"));
  NoteBadFile("GAME.CFG");
  ForgetBadFile("GAME.CFG");
  EXPECT_FALSE(IsBadFile("GAME.CFG"));
}

TEST_F(BadFilesTest, AFailedRenameStopsTheSave) {
  WriteRaw("HISCORE.TXT", {9});
  std::filesystem::create_directories("HISCORE.TXT.bad/full");  // a rename cannot replace it
  NoteBadFile("HISCORE.TXT");
  try {
    SetAsideBadFile("HISCORE.TXT");
    ADD_FAILURE() << "no error";
  } catch (const platform::EFCreateError& e) {
    EXPECT_EQ(e.what(), std::string("Datei HISCORE.TXT kann nicht erstellt werden"));
  }
  EXPECT_EQ(ReadRaw("HISCORE.TXT"), std::vector<unsigned char>{9});
  EXPECT_TRUE(IsBadFile("HISCORE.TXT"));
}

}  // namespace
