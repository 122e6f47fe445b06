// The snapshot tool: a game rendered headless from its files, the same request
// giving the same picture; and the shipped sets' snapshots against the
// references committed beside this file.
#include "tools/kelvane-snapshot/snapshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/board.h"
#include "graphics/start.h"
#include "platform/files.h"
#include "shell/programstate.h"
#include "tests/graphics/fixture.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/reference_image.h"
#include "tests/support/test_support.h"

using fixture::C;
using snapshot::ParseCommandLine;
using snapshot::RenderSnapshot;
using snapshot::TSnapshotRequest;

namespace fs = std::filesystem;

namespace {

// A complete puzzle: the shared fixture solution, the box centres its clues (a
// pattern every disguise keeps in place).
void WritePuzzle(const std::string& name) {
  std::vector<std::string> lines{"8"};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const int digit = testing_support::FixtureSolutionDigit(x, y);
      lines.push_back(std::to_string(x % 3 == 1 && y % 3 == 1 ? -digit : digit));
    }
  }
  testing_support::WriteCodedLines(name, lines);
}

class Snapshot : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::WriteSetFiles();
    WritePuzzle("SUDOKUS\\001.G8");
  }
  void TearDown() override { shell::ResetProgramState(); }
  testing_support::ScratchDir dir_;
};

int CellLeft(int x) { return fixture::OriginX + x * fixture::Cs; }
int CellTop(int y) { return fixture::OriginY + y * fixture::Cs; }

}  // namespace

TEST_F(Snapshot, RendersTheGameWithItsFrameItems) {
  TSnapshotRequest r;
  r.Game = "SUDOKUS\\001.G8";
  r.Level = 3;  // no free clues: only the file's clues are filled
  r.PlaySeconds = 3599;
  r.Marks = {{1, 0, 4}};
  r.CursorX = 1;
  r.CursorY = 0;
  r.CursorDigit = 2;
  const platform::TBitmap32 scene = RenderSnapshot(r);
  ASSERT_EQ(scene.Width(), 800);
  ASSERT_EQ(scene.Height(), 600);
  // The heads-up atlas is a JPEG: its colours come out near.
  EXPECT_TRUE(
      fixture::Near(scene.Pixel(fixture::ClockX + 18, fixture::ClockY + 5), fixture::GlyphColor(5)));  // 00:59:59
  EXPECT_TRUE(fixture::Near(scene.Pixel(fixture::LevelX + 5, fixture::LevelY + 5), fixture::LevelColor(3)));
  EXPECT_EQ(scene.Pixel(CellLeft(1) + 5, CellTop(1) + 5), C(62, game::CellAt(1, 1).Value, 0));  // a clue
  // The hovered empty cell shows its whole grid: mark 4 plain, square 2 lit, square 3 unmarked.
  EXPECT_EQ(scene.Pixel(CellLeft(1) + 1, CellTop(0) + 5), C(21, game::CellAt(1, 0).Shade, 4));
  EXPECT_EQ(scene.Pixel(CellLeft(1) + 5, CellTop(0) + 1), C(24, game::CellAt(1, 0).Shade, 2));
  EXPECT_EQ(scene.Pixel(CellLeft(1) + 9, CellTop(0) + 1), C(22, game::CellAt(1, 0).Shade, 3));

  // The same request gives the same picture.
  const platform::TBitmap32 again = RenderSnapshot(r);
  for (int y = 0; y < 600; ++y) {
    ASSERT_EQ(0, std::memcmp(again.ScanLine(y), scene.ScanLine(y), 800 * 4)) << "row " << y;
  }
}

TEST_F(Snapshot, PickerButtonAndFadeSteps) {
  TSnapshotRequest r;
  r.Game = "SUDOKUS\\001.G8";
  r.CursorX = 4;
  r.CursorY = 4;
  r.Picker = true;
  r.Button = -2;
  platform::TBitmap32 scene = RenderSnapshot(r);
  const int gx = CellLeft(4) - 6, gy = CellTop(4) - 6;
  EXPECT_EQ(scene.Pixel(gx - 1, gy - 1), C(140, 0, 0));  // the frame
  EXPECT_EQ(scene.Pixel(gx + 1, gy + 1), C(43, 1, 0));   // tile 1, unmarked
  EXPECT_TRUE(fixture::Near(scene.Pixel(fixture::ButtonX + 8, fixture::ButtonY[2] + 4), fixture::ButtonColor(2, 2)));
  EXPECT_TRUE(fixture::Near(scene.Pixel(fixture::ButtonX + 8, fixture::ButtonY[1] + 4), fixture::ButtonColor(1, 0)));

  r = TSnapshotRequest{};
  r.Game = "SUDOKUS\\001.G8";
  r.FadeMs = 1000;
  r.NewRecord = true;
  scene = RenderSnapshot(r);
  const int px = (108 - fixture::SolvedW) / 2 + fixture::OriginX, py = (108 - fixture::SolvedH) / 2 + fixture::OriginY;
  EXPECT_EQ(scene.Pixel(px + 7, py + 30), C(150, 7, 30));
}

TEST(SnapshotCommandLine, ReadsOptionsAndRefusesMisuse) {
  const auto cl = ParseCommandLine({"--game", "SAVED\\Temp.G8", "--back", "Night", "--digits", "Slate", "--cursor",
                                    "2,3,5", "--picker", "--mark", "1,1,9", "--fade", "250", "-o", "x.png"});
  EXPECT_EQ(cl.Request.Game, "SAVED\\Temp.G8");
  EXPECT_EQ(cl.Request.BackSet, "Night");
  EXPECT_EQ(cl.Request.NumberSet, "Slate");
  EXPECT_EQ(cl.Request.CursorY, 3);
  EXPECT_EQ(cl.Request.CursorDigit, 5);
  EXPECT_TRUE(cl.Request.Picker);
  ASSERT_EQ(cl.Request.Marks.size(), 1u);
  EXPECT_EQ(cl.Request.Marks[0].Digit, 9);
  EXPECT_EQ(cl.Request.FadeMs, 250);
  EXPECT_EQ(cl.Output, "x.png");
  const std::vector<std::vector<std::string>> bad = {
      {},  // no output
      {"-o", "x.png", "--cursor", "9,0"},
      {"-o", "x.png", "--entry", "1,1"},
      {"-o", "x.png", "--picker"},
      {"-o", "x.png", "--level", "6"},
      {"-o", "x.png", "--bogus"},
      {"-o"},
  };
  for (const auto& args : bad) EXPECT_THROW(ParseCommandLine(args), std::exception) << args.size();
}

// The shipped sets, each background with each digit set, against the committed
// references. snapshots.txt there lists each reference with the tool's
// arguments that make it.
TEST(ShippedSetSnapshots, MatchTheCommittedReferences) {
  const fs::path references = fs::path(KELVANE_SOURCE_DIR) / "tests/graphics/reference";
  std::ifstream list(references / "snapshots.txt");
  ASSERT_TRUE(list) << "snapshots.txt is missing";
  const fs::path previous = fs::current_path();
  int compared = 0;
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::string name, word;
    words >> name;
    if (name.empty() || name[0] == '#') continue;
    SCOPED_TRACE(name);
    std::vector<std::string> args;
    while (words >> word) args.push_back(word);
    args.insert(args.end(), {"-o", name});
    const snapshot::TCommandLine cl = ParseCommandLine(args);

    fs::current_path(KELVANE_DATAS_DIR);
    platform::TBitmap32 actual;
    try {
      actual = RenderSnapshot(cl.Request);
    } catch (...) {
      fs::current_path(previous);
      throw;
    }
    fs::current_path(previous);
    graphics::ResetGraphicsState();
    game::ResetBoardState();
    testing_support::ExpectMatchesReference(actual, "tests/graphics/reference/" + name);
    ++compared;
  }
  EXPECT_GT(compared, 0) << "snapshots.txt lists no reference";
}
