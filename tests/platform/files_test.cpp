// The file layer: logical names, case-insensitive lookup and the atomic replace.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "tests/support/test_support.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// The tests work with relative names after creating a ScratchDir, and use this helper to lay out
// files with exact upper and lower case. Parent folders are made first because an ofstream creates
// none; a bare name has an empty parent, which becomes the current folder. Lookups, atomic writes
// and the removal of temporaries are then judged by what is on disk.
void Touch(const fs::path& path, const std::string& content = "x") {
  fs::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}
}  // namespace

TEST(Files, LogicalNamesFindFilesIgnoringCase) {
  testing_support::ScratchDir dir;
  Touch("Langs/Game.TXT");
  EXPECT_TRUE(FileExists("Langs\\GAME.txt"));
  EXPECT_TRUE(FileExists("langs\\game.txt"));
  // The result carries the spelling found on disk, not the one asked for.
  EXPECT_EQ(DiskPath("LANGS\\game.txt"), fs::path("Langs/Game.TXT"));
  EXPECT_FALSE(FileExists("Langs\\GAME.txt "));  // names are not trimmed
  EXPECT_FALSE(FileExists("Langs"));             // a folder is not a file
  EXPECT_TRUE(DirectoryExists("LANGS"));
  // Nothing matches here, so the case stays as given and only the separator changes.
  EXPECT_EQ(DiskPath("New\\File.txt"), fs::path("New/File.txt"));
}

TEST(Files, ReadOfAMissingFileNamesThePathAsPassed) {
  testing_support::ScratchDir dir;
  try {
    ReadFileBytes("SAVED\\Nope.G8");
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    // The literal is split after \xF6 because a hex escape takes in every hex digit that follows,
    // and the next letter, f, is one.
    EXPECT_STREQ(e.what(),
                 "Datei SAVED\\Nope.G8 kann nicht ge\xF6"
                 "ffnet werden");
  }
}

TEST(Files, AtomicWriteReplacesWholeOrNotAtAll) {
  testing_support::ScratchDir dir;
  WriteFileAtomic("A.CFG", {'o', 'l', 'd'});
  for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    // The hook is global and makes the chosen step fail. It is cleared straight after the attempt,
    // or the later writes would fail too.
    InjectWriteFault = [step](WriteStep s) { return s == step; };
    EXPECT_THROW(WriteFileAtomic("A.CFG", {'n', 'e', 'w', '!'}), EFCreateError);
    InjectWriteFault = nullptr;
    EXPECT_EQ(ReadFileBytes("A.CFG"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    int entries = 0;
    for (auto& e : fs::directory_iterator(".")) {
      (void)e;
      ++entries;
    }
    // A.CFG must be the only entry after each failure, whichever step failed.
    EXPECT_EQ(entries, 1) << "temporary file left behind";
  }
  WriteFileAtomic("a.cfg", {'n', 'e', 'w'});  // same file, other case
  EXPECT_EQ(ReadFileBytes("A.CFG"), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
}

TEST(Files, WriteIntoAMissingFolderFails) {
  testing_support::ScratchDir dir;
  EXPECT_THROW(WriteFileAtomic("NOFOLDER\\X.TXT", {'x'}), EFCreateError);
  // The write does not create folders, so the caller has to make them first; the same write then
  // succeeds.
  EXPECT_TRUE(ForceDirectories("NOFOLDER"));
  EXPECT_NO_THROW(WriteFileAtomic("NOFOLDER\\X.TXT", {'x'}));
}

// A save gives a new file the mode the umask allows and keeps the mode of the
// file it replaces.
TEST(Files, AtomicWriteHonoursTheUmaskAndTheOldMode) {
  testing_support::ScratchDir dir;
  // A mask of 027 turns 0666 into 0640: read and write for the owner, read for the group. The mask
  // belongs to the whole process, so it is restored right after the write.
  const mode_t old = ::umask(027);
  WriteFileAtomic("GAME.CFG", {1});
  ::umask(old);
  auto mode = [](const char* path) { return fs::status(path).permissions() & fs::perms::all; };
  EXPECT_EQ(mode("GAME.CFG"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // 0600 differs from what a new file gets under a common mask such as 022, which is 0644, so a
  // replacement that took a fresh mode would show.
  fs::permissions("GAME.CFG", fs::perms::owner_read | fs::perms::owner_write);
  WriteFileAtomic("GAME.CFG", {2});
  EXPECT_EQ(mode("GAME.CFG"), fs::perms::owner_read | fs::perms::owner_write);
}

// Only the game's own temporaries of the files it names go; other dot files,
// other names and a name with a suffix of another length stay.
TEST(Files, StaleWriteTemporariesOfTheGamesFilesAreRemoved) {
  testing_support::ScratchDir dir;
  // A temporary is a dot, the file's name, another dot and exactly six letters or digits. The kept
  // names each break one part of that, or, like .notes.txt.a1B2c3, fit the form but are refused by
  // the predicate.
  const std::vector<std::string> stale = {".GAME.CFG.a1B2c3", ".HISCORE.TXT.XyZ789", "SAVED/.Temp.G8.000000"};
  const std::vector<std::string> kept = {".GAME.CFG.a1B2c",  ".GAME.CFG.a1B2c3d", ".notes.txt.a1B2c3",
                                         ".GAME.CFG.a-B2c3", "GAME.CFG.a1B2c3",   "SAVED/Temp.G8",
                                         ".config"};
  for (const auto& n : stale) Touch(n);
  for (const auto& n : kept) Touch(n);
  // This name fits the pattern completely, as "folder" has six letters and FIRSTINT.CFG is
  // accepted below. Only its being a directory keeps it.
  fs::create_directories(".FIRSTINT.CFG.folder");
  // The predicate sees the bare name, without the leading dot and the suffix; rfind with position
  // 0 is a prefix test.
  auto ours = [](const std::string& name) {
    return name == "GAME.CFG" || name == "HISCORE.TXT" || name == "FIRSTINT.CFG" || name.rfind("Temp.G", 0) == 0;
  };
  RemoveWriteTemporaries("", ours);
  RemoveWriteTemporaries("SAVED", ours);
  for (const auto& n : stale) EXPECT_FALSE(fs::exists(n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(n)) << n;
  EXPECT_TRUE(fs::is_directory(".FIRSTINT.CFG.folder"));
}
