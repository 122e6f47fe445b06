// The coded-file format, checked against answers worked out by hand.
#include "datafiles/encrypt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/support/test_support.h"

using namespace datafiles;
using testing_support::ScratchDir;

// The tests follow a coded file from its name to its bytes. FileNameKey turns the seed and the
// file name into a key, CodeBuffer adds one generator draw per byte when encoding and takes it
// away when decoding, and the CodedStrings functions apply this to whole lists of lines. The name
// is part of the key, so a file has to be read under the spelling it was written with, apart from
// letter case. The generator is shared with the game and must come out of coding unchanged.
TEST(FileNameKey, KnownSums) {
  // Sum of position times byte: G*1 + A*2 + M*3 + ... = 2398, case ignored.
  EXPECT_EQ(FileNameKey("GAME.CFG", 100000), 100000 - 2398);
  EXPECT_EQ(FileNameKey("game.cfg", 100000), 100000 - 2398);
  // The positions and bytes of this name sum to 5576, and 100000 - 5576 = 94424.
  EXPECT_EQ(FileNameKey("FIRSTINT.CFG", 100000), 94424);
  // The separator counts as a character: at position 6, backslash (92) and slash (47) move the key
  // by 45 * 6 = 270.
  EXPECT_NE(FileNameKey("Langs\\GAME.txt", 100000), FileNameKey("Langs/GAME.txt", 100000));
  // A zero seed gives key 0 whatever the name, instead of -2398.
  EXPECT_EQ(FileNameKey("GAME.CFG", 0), 0);
  // Bytes above 127 count as they are, unsigned.
  EXPECT_EQ(FileNameKey("\xE4", 1000), 1000 - 0xE4);
  // Subtracting 2398 here would pass the lowest 32-bit value, which has to raise an error and not
  // wrap around.
  EXPECT_THROW(FileNameKey("GAME.CFG", std::numeric_limits<std::int32_t>::min() + 1), platform::EIntOverflow);
}

TEST(CodeBuffer, KnownCodedBytes) {
  std::string plain = "0\r\n-1\r\n";
  platform::TMemoryStream stream;
  stream.Memory.assign(plain.begin(), plain.end());
  CodeBuffer(stream, CodeEncode, FileNameKey("FIRSTINT.CFG", 100000));
  // Each value is the plain byte plus a draw, modulo 256. The first is '0' (48) plus 4, giving 52;
  // the second is the carriage return (13) plus 167, giving 180.
  EXPECT_EQ(stream.Memory, (std::vector<std::uint8_t>{52, 180, 195, 48, 113, 135, 160}));
  EXPECT_EQ(stream.Position, 0u);
  CodeBuffer(stream, CodeDecode, FileNameKey("FIRSTINT.CFG", 100000));
  EXPECT_EQ(std::string(stream.Memory.begin(), stream.Memory.end()), plain);
}

TEST(CodeBuffer, LeavesTheGamesGeneratorUndisturbed) {
  ScratchDir dir;
  platform::RandSeed = 777;
  std::uint32_t first = platform::Random(1000);
  std::uint32_t expectedSecond = platform::Random(1000);

  // Repeats the same sequence with a save and a load between the two draws. Coding seeds the
  // generator with its own key, so the second draw matches only if the previous state is put back.
  platform::RandSeed = 777;
  EXPECT_EQ(platform::Random(1000), first);
  SaveCodedStrings("X.TXT", CodeEncode, FileKey, platform::TStringList{"a", "b"});
  platform::TStringList back;
  LoadCodedStrings("X.TXT", CodeDecode, FileKey, back);
  EXPECT_EQ(platform::Random(1000), expectedSecond);
}

TEST(CodedStrings, RoundTripAndKeyByName) {
  ScratchDir dir;
  std::filesystem::create_directories("Langs");
  // A trailing blank, an empty line and bytes above 127 must all survive. With a CRLF after each
  // line the text is 8 + 2 + 7 = 17 bytes, and so is the file.
  platform::TStringList lines{"Stufe ", "",
                              "Gr\xF6\xDF"
                              "e"};
  SaveCodedStrings("Langs\\GAME.txt", CodeEncode, FileKey, lines);
  platform::TStringList back;
  LoadCodedStrings("Langs\\GAME.txt", CodeDecode, FileKey, back);
  EXPECT_EQ(back, lines);
  // Exactly as long as the plain text: no header, nothing appended.
  EXPECT_EQ(platform::ReadFileBytes("Langs\\GAME.txt").size(), lines.Text().size());
  // Another name gives another key stream.
  platform::TStringList other;
  // The slash still opens the same file, but the key differs, so the lines come out wrong without
  // any error.
  LoadCodedStrings("Langs/GAME.txt", CodeDecode, FileKey, other);
  EXPECT_NE(other, lines);
}

TEST(CodedStrings, EmptyFileAndPlainKey) {
  ScratchDir dir;
  SaveCodedStrings("EMPTY.TXT", CodeEncode, FileKey, platform::TStringList{});
  EXPECT_TRUE(platform::ReadFileBytes("EMPTY.TXT").empty());
  // The old entry shows that loading an empty file clears the list, whereas a missing file leaves
  // it alone.
  platform::TStringList back{"old"};
  LoadCodedStrings("EMPTY.TXT", CodeDecode, FileKey, back);
  EXPECT_TRUE(back.Empty());

  // A seed equal to the name's sum gives key 0: stored plain.
  SaveCodedStrings("GAME.CFG", CodeEncode, 2398, platform::TStringList{"Autumn"});
  auto raw = platform::ReadFileBytes("GAME.CFG");
  EXPECT_EQ(std::string(raw.begin(), raw.end()), "Autumn\r\n");
}

TEST(CodedStrings, MissingFileKeepsTheList) {
  ScratchDir dir;
  platform::TStringList list{"keep"};
  try {
    LoadCodedStrings("Langs\\SPLASH7.txt", CodeDecode, FileKey, list);
    ADD_FAILURE();
  } catch (const platform::EFOpenError& e) {
    EXPECT_STREQ(e.what(),
                 "Datei Langs\\SPLASH7.txt kann nicht ge\xF6"
                 "ffnet werden");
  }
  EXPECT_EQ(list, platform::TStringList{"keep"});
}

TEST(CodedStrings, UnwritableTargetKeepsTheOldFile) {
  ScratchDir dir;
  SaveCodedStrings("HISCORE.TXT", CodeEncode, FileKey, platform::TStringList{"old"});
  auto before = platform::ReadFileBytes("HISCORE.TXT");
  // Without write permission on the folder no new file can be created in it, although HISCORE.TXT
  // itself stays writable.
  std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  bool root = geteuid() == 0;
  if (!root) {
    try {
      SaveCodedStrings("HISCORE.TXT", CodeEncode, FileKey, platform::TStringList{"new"});
      ADD_FAILURE();
    } catch (const platform::EFCreateError& e) {
      EXPECT_STREQ(e.what(), "Datei HISCORE.TXT kann nicht erstellt werden");
    }
  }
  // Must come before the next save, which would otherwise fail for lack of permission and not
  // through the injected fault.
  std::filesystem::permissions(".", std::filesystem::perms::owner_all);
  // Root ignores folder permissions; a failing write step shows the same there.
  platform::InjectWriteFault = [](platform::WriteStep s) { return s == platform::WriteStep::Rename; };
  EXPECT_THROW(SaveCodedStrings("HISCORE.TXT", CodeEncode, FileKey, platform::TStringList{"new"}),
               platform::EFCreateError);
  // The hook is global and would make later saves fail if it stayed set.
  platform::InjectWriteFault = nullptr;
  EXPECT_EQ(platform::ReadFileBytes("HISCORE.TXT"), before);
  // One entry means the failed save also removed its temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST(FileKeySetting, IsUsableForEveryDataName) {
  EXPECT_NE(DefaultFileKey, 0);
  // The key is this seed minus the name's sum, so the margin bounds the length of a name. Even 279
  // bytes of value 255 sum to 255 * 39060 = 9,960,300, which still fits below ten million.
  EXPECT_GT(DefaultFileKey, std::numeric_limits<std::int32_t>::min() + 10'000'000);
  EXPECT_LT(DefaultFileKey, std::numeric_limits<std::int32_t>::max() - 10'000'000);
}

TEST(CodeBuffer, EqualsTheSerialGeneratorAtEveryLength) {
  // The transform may run the generator in lanes; each byte must still get the
  // i-th draw of the run-time's generator seeded with the key.
  for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 63u, 1000u}) {
    std::vector<std::uint8_t> data(length);
    for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 31);
    auto coded = data;
    CodeBuffer(coded.data(), coded.size(), CodeEncode, -123456);
    // The negative key is used as its unsigned 32-bit pattern, 4294843840.
    platform::RandSeed = static_cast<std::uint32_t>(-123456);
    for (std::size_t i = 0; i < length; ++i) {
      ASSERT_EQ(coded[i], static_cast<std::uint8_t>(data[i] + platform::Random(256))) << length << " @" << i;
    }
  }
}
