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

// Each later damaged copy is kept beside the earlier ones, up to a few; then
// the newest takes the last place and the earliest stay.
TEST_F(BadFilesTest, LaterDamagedCopiesAreNumberedAndBounded) {
  for (unsigned char copy = 1; copy <= MaxBadCopies + 2; ++copy) {
    WriteRaw("GAME.CFG", {copy});
    NoteBadFile("GAME.CFG");
    SetAsideBadFile("GAME.CFG");
  }
  EXPECT_EQ(BadCopyName("GAME.CFG", 1), "GAME.CFG.bad");
  EXPECT_EQ(BadCopyName("GAME.CFG", 3), "GAME.CFG.bad.3");
  for (int copy = 1; copy < MaxBadCopies; ++copy) {
    EXPECT_EQ(ReadRaw(BadCopyName("GAME.CFG", copy)), (std::vector<unsigned char>{static_cast<unsigned char>(copy)}));
  }
  EXPECT_EQ(ReadRaw(BadCopyName("GAME.CFG", MaxBadCopies)),
            (std::vector<unsigned char>{static_cast<unsigned char>(MaxBadCopies + 2)}));
  EXPECT_FALSE(platform::FileExists(BadCopyName("GAME.CFG", MaxBadCopies + 1)));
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
