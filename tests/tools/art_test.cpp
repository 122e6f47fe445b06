// The pictures and layout files of the built data folder, read as the game
// reads them: every set the options page lists is complete, sizes and masks
// match, the layouts parse with the game's number rules and keep the limits
// the drawing and the hit test rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/state.h"
#include "graphics/drawing.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "graphics/start.h"
#include "platform/bmp.h"
#include "platform/convert.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "platform/png.h"
#include "platform/stringlist.h"
#include "shell/programstate.h"
#include "tests/support/test_seams.h"
#include "tests/support/test_support.h"
#include "tools/kelvane-data/builder.h"

namespace {

namespace fs = std::filesystem;
using platform::TBitmap32;

const std::vector<std::string> kBackSets = {"Green", "Night", "Sand"};
const std::vector<std::string> kDigitSets = {"BIG", "Script"};
constexpr int kCell = 60;

class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WireQuietly(game::GameSeams);
    previous_ = fs::current_path();
    fs::current_path(KELVANE_DATAS_DIR);
  }
  void TearDown() override { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TBitmap32 Picture(const std::string& name) {
  const platform::TMemoryStream s = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::DefaultFileKey);
  const char kind = name.back();
  return (kind == 'G' || kind == 'g') ? platform::DecodeJpeg(s.Memory) : platform::ReadBmp(s.Memory);
}

std::string MaskOf(const std::string& name) {
  return name.substr(0, name.size() - 4) + "a" + name.substr(name.size() - 4);
}

// The picture with its mask's brightness as alpha; the sizes must agree.
TBitmap32 Masked(const std::string& name) {
  TBitmap32 picture = Picture(name);
  const TBitmap32 mask = Picture(MaskOf(name));
  EXPECT_EQ(mask.Width(), picture.Width()) << MaskOf(name);
  EXPECT_EQ(mask.Height(), picture.Height()) << MaskOf(name);
  platform::IntensityToAlpha(picture, mask);
  return picture;
}

// The numbers of a layout file by the game's conversion; unread lines are -1.
std::vector<int> Layout(const std::string& name, int count, const std::vector<int>& unread) {
  platform::TStringList lines;
  datafiles::LoadCodedStrings(name, datafiles::CodeDecode, datafiles::DefaultFileKey, lines);
  EXPECT_GE(static_cast<int>(lines.Count()), count) << name;
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    if (std::find(unread.begin(), unread.end(), i) != unread.end()) {
      values.push_back(-1);
      continue;
    }
    values.push_back(platform::StrToInt(lines[i]));
    EXPECT_GE(values.back(), 0) << name << " line " << i;
  }
  return values;
}

struct Box {
  int left, top, width, height;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Overlaps(const Box& o) const {
    return left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
  }
  bool Inside(int w, int h) const { return left >= 0 && top >= 0 && Right() <= w && Bottom() <= h; }
};

int MaxDiff(std::uint32_t a, std::uint32_t b) {
  return std::max({std::abs(platform::RedOf(a) - platform::RedOf(b)),
                   std::abs(platform::GreenOf(a) - platform::GreenOf(b)),
                   std::abs(platform::BlueOf(a) - platform::BlueOf(b))});
}

// The heads-up layout of a .crd file, by field.
struct Hud {
  explicit Hud(const std::vector<int>& v) : v(v) {}
  Box Glyph(int g) const { return {v[4 + 4 * g], v[5 + 4 * g], v[6 + 4 * g], v[7 + 4 * g]}; }
  Box Button(int i, int state) const { return {v[65] + state * v[67], v[66] + (i - 1) * v[68], v[67], v[68]}; }
  Box ButtonOnScene(int i) const { return {v[58 + 2 * (i - 1)], v[59 + 2 * (i - 1)], v[67], v[68]}; }
  Box Level(int l) const { return {v[73] + l * v[75], v[74], v[75], v[76]}; }
  Box LevelOnScene() const { return {v[70], v[71], v[75], v[76]}; }
  Box Help(int h) const { return {v[51 + 2 * h], v[52 + 2 * h], v[55], v[56]}; }
  Box HelpOnScene() const { return {v[49], v[50], v[55], v[56]}; }
  Box Clock() const { return {v[1], v[2], 6 * Glyph(0).width + 2 * Glyph(10).width, Glyph(0).height}; }
  std::vector<int> v;
};

const std::vector<int> kCrdUnread = {0, 3, 48, 57, 64, 69, 72};

class BackSetTest : public ArtTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BackSetTest, PicturesHaveTheSizesTheDrawingCutsFrom) {
  const std::string dir = "Graphics\\Backs\\" + GetParam();
  const TBitmap32 back = Picture(dir + ".K5G");
  EXPECT_EQ(back.Width(), 800);
  EXPECT_EQ(back.Height(), 600);
  for (const char* hud : {"B.K5G", "B-L1.K5G"}) {
    const TBitmap32 atlas = Picture(dir + hud);
    EXPECT_GE(atlas.Width(), 256) << hud;
    EXPECT_GE(atlas.Height(), 256) << hud;
  }
  for (const char* cells : {"8.K5B", "3.K5B"}) {
    const TBitmap32 atlas = Picture(dir + cells);
    EXPECT_EQ(atlas.Width(), 2 * kCell) << cells;  // the cell size is half the width
    EXPECT_GE(atlas.Height(), 13 * kCell) << cells;
  }
  const TBitmap32 preview = Picture(dir + "P.K5B");
  EXPECT_EQ(preview.Width(), 200);
  EXPECT_EQ(preview.Height(), 150);
  Masked(dir + "I.K5B");
}

TEST_P(BackSetTest, HeadsUpLayoutKeepsTheDrawingsLimits) {
  const std::string dir = "Graphics\\Backs\\" + GetParam();
  const Hud hud(Layout(dir + ".crd", 77, kCrdUnread));
  const TBitmap32 atlas = Picture(dir + "B.K5G");
  // The colons are placed from glyph 0's right edge: glyph 0 at the left, digits equally wide.
  EXPECT_EQ(hud.Glyph(0).left, 0);
  for (int g = 0; g <= 10; ++g) {
    const Box b = hud.Glyph(g);
    EXPECT_LE(b.Right(), 255) << "glyph " << g;
    EXPECT_LE(b.Bottom(), 255) << "glyph " << g;
    if (g < 10) {
      EXPECT_EQ(b.width, hud.Glyph(0).width) << "glyph " << g;
    }
  }
  for (int i = 1; i <= 3; ++i) {
    EXPECT_LE(hud.Button(i, 2).Right(), 255);
    EXPECT_LE(hud.Button(i, 2).Bottom(), 255);
  }
  EXPECT_LE(hud.Level(5).Right(), 255);
  EXPECT_LE(hud.Level(5).Bottom(), 255);
  for (int h = 0; h < 2; ++h) EXPECT_TRUE(hud.Help(h).Inside(atlas.Width(), atlas.Height())) << "help " << h;

  // On the scene: inside it, clear of the board, of the frame-rate box and of each other.
  const Box board{30, 30, 9 * kCell, 9 * kCell}, fps{0, 0, 65, 13};
  std::vector<Box> items = {hud.Clock(), hud.LevelOnScene(), hud.HelpOnScene()};
  for (int i = 1; i <= 3; ++i) items.push_back(hud.ButtonOnScene(i));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_TRUE(items[i].Inside(800, 600)) << "item " << i;
    EXPECT_FALSE(items[i].Overlaps(board)) << "item " << i;
    EXPECT_FALSE(items[i].Overlaps(fps)) << "item " << i;
    for (std::size_t j = i + 1; j < items.size(); ++j) EXPECT_FALSE(items[i].Overlaps(items[j])) << i << " and " << j;
  }
}

TEST_P(BackSetTest, BoardLayoutsPlaceBoardAndPickerInsideTheirLimits) {
  const std::string dir = "Graphics\\Backs\\" + GetParam();
  const TBitmap32 picker = Masked(dir + "I.K5B");
  for (int n : {8, 3}) {
    SCOPED_TRACE(n);
    const std::vector<int> crb = Layout(dir + std::to_string(n) + ".crb", 6, {0, 3});
    const int side = kCell * (n + 1);
    for (int i : {1, 2, 4, 5}) EXPECT_LE(crb[i], 255);
    EXPECT_LE(crb[1] + side, 570);  // within the 9x9 board's place
    EXPECT_LE(crb[2] + side, 570);
    // The frame stays inside the 3x3 cells erased around the picker's cell.
    const int tile = n == 8 ? 2 * kCell / 3 : kCell;
    const int grid = n == 8 ? 3 : 2;
    EXPECT_EQ(tile * grid, 2 * kCell);
    EXPECT_LE(crb[4], kCell / 2);
    EXPECT_LE(crb[5], kCell / 2);
    EXPECT_LE(picker.Width() - crb[4] - kCell / 2, 2 * kCell);
    EXPECT_LE(picker.Height() - crb[5] - kCell / 2, 2 * kCell);
  }
}

// Heads-up items are copied opaquely onto the backdrop: their backgrounds must
// be the backdrop's own pixels there, or a box would show around each one.
TEST_P(BackSetTest, HeadsUpItemsSitSeamlesslyOnTheBackdrop) {
  const std::string dir = "Graphics\\Backs\\" + GetParam();
  const Hud hud(Layout(dir + ".crd", 77, kCrdUnread));
  const TBitmap32 back = Picture(dir + ".K5G");
  constexpr int kTolerance = 10;
  for (const char* variant : {"B.K5G", "B-L1.K5G"}) {
    SCOPED_TRACE(variant);
    const TBitmap32 atlas = Picture(dir + variant);
    auto expectCorners = [&](const Box& src, const Box& scene, const std::string& what) {
      for (auto [dx, dy] :
           {std::pair{0, 0}, {src.width - 1, 0}, {0, src.height - 1}, {src.width - 1, src.height - 1}}) {
        EXPECT_LE(MaxDiff(atlas.Pixel(src.left + dx, src.top + dy), back.Pixel(scene.left + dx, scene.top + dy)),
                  kTolerance)
            << what << " corner " << dx << "," << dy;
      }
    };
    // Any digit may stand in any of the six places of the clock.
    const Box clock = hud.Clock();
    for (int g = 0; g < 10; ++g) {
      for (int slot = 0; slot < 6; ++slot) {
        const int x = clock.left + slot * hud.Glyph(0).width + (slot / 2) * hud.Glyph(10).width;
        expectCorners(hud.Glyph(g), {x, clock.top, hud.Glyph(g).width, hud.Glyph(g).height},
                      "glyph " + std::to_string(g));
      }
    }
    for (int i = 1; i <= 3; ++i)
      for (int state = 0; state < 3; ++state)
        expectCorners(hud.Button(i, state), hud.ButtonOnScene(i), "button " + std::to_string(i));
    for (int l = 0; l < 6; ++l) expectCorners(hud.Level(l), hud.LevelOnScene(), "level " + std::to_string(l));
    for (int h = 0; h < 2; ++h) expectCorners(hud.Help(h), hud.HelpOnScene(), "help " + std::to_string(h));
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, BackSetTest, ::testing::ValuesIn(kBackSets));

class DigitSetTest : public ArtTest, public ::testing::WithParamInterface<std::string> {};

int MaxAlpha(const TBitmap32& b, int left, int top, int width, int height) {
  int best = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) best = std::max<int>(best, platform::AlphaOf(b.Pixel(x, y)));
  return best;
}

TEST_P(DigitSetTest, BigDigitsFillEverySquareAndStayInside) {
  const TBitmap32 digits = Masked("Graphics\\Numbers\\" + GetParam() + ".K5B");
  ASSERT_EQ(digits.Width(), 3 * kCell);
  ASSERT_EQ(digits.Height(), 9 * kCell);
  for (int d = 0; d < 9; ++d)
    for (int c = 0; c < 3; ++c) {
      const int x = c * kCell, y = d * kCell;
      EXPECT_GE(MaxAlpha(digits, x, y, kCell, kCell), 250) << "digit " << d + 1 << " column " << c;
      // Nothing visible reaches the square's edge, where the next cell's tile would cut it.
      EXPECT_LE(MaxAlpha(digits, x, y, kCell, 1), 2) << "digit " << d + 1 << " column " << c;
      EXPECT_LE(MaxAlpha(digits, x, y, 1, kCell), 2) << "digit " << d + 1 << " column " << c;
    }
}

TEST_P(DigitSetTest, SmallDigitsLieOnTheCellAtlasGridOnly) {
  const TBitmap32 small = Masked("Graphics\\Numbers\\" + GetParam() + "T.K5B");
  ASSERT_EQ(small.Width(), 2 * kCell);
  ASSERT_EQ(small.Height(), 13 * kCell);
  // The tiles themselves stay untouched by the blend.
  EXPECT_EQ(MaxAlpha(small, 0, 0, 2 * kCell, kCell), 0);
  const int p = kCell / 3, tile = 2 * kCell / 3;
  for (int k = 0; k < 9; ++k) {
    const int i = k % 3, j = k / 3;
    for (int t = 0; t < 2; ++t) {
      EXPECT_GE(MaxAlpha(small, t * kCell + i * p, kCell + j * p, p, p), 250) << "marked " << k + 1;
      // Unmarked candidates show, but fainter than marks.
      const int faint = MaxAlpha(small, t * kCell + i * p, 2 * kCell + j * p, p, p);
      EXPECT_GT(faint, 30) << "unmarked " << k + 1;
      EXPECT_LT(faint, 200) << "unmarked " << k + 1;
    }
    for (int block : {0, 3, 6, 9})
      EXPECT_GE(MaxAlpha(small, i * tile, 5 * kCell + (block + j) * tile, tile, tile), 250) << "picker " << k + 1;
  }
}

TEST_P(DigitSetTest, PreviewAndListFileExist) {
  const std::string dir = "Graphics\\Numbers\\" + GetParam();
  const TBitmap32 preview = Masked(dir + "P.K5B");
  EXPECT_EQ(preview.Width(), 200);
  EXPECT_EQ(preview.Height(), 150);
  EXPECT_TRUE(platform::FileExists(dir + ".fnt"));
}

INSTANTIATE_TEST_SUITE_P(Sets, DigitSetTest, ::testing::ValuesIn(kDigitSets));

TEST_F(ArtTest, OptionListsNameExactlyTheCompleteSets) {
  EXPECT_EQ(platform::ListFiles("Graphics\\Backs", ".crd"),
            (std::vector<std::string>{"Green.crd", "Night.crd", "Sand.crd"}));
  EXPECT_EQ(platform::ListFiles("Graphics\\Numbers", ".fnt"), (std::vector<std::string>{"BIG.fnt", "Script.fnt"}));
}

TEST_F(ArtTest, RewardPictureFitsTheBoardAndItsPartEndsSoftly) {
  for (const std::string base : {"Graphics\\GS", "Graphics\\GS-L1"}) {
    SCOPED_TRACE(base);
    const TBitmap32 reward = Masked(base + ".K5B");
    EXPECT_LE(reward.Width(), 9 * kCell);  // nothing outside the board is restored between fade steps
    EXPECT_LE(reward.Height(), 9 * kCell);
    const std::vector<int> part = Layout(base + ".CRD", 5, {0});
    const Box box{part[1], part[2], part[3], part[4]};
    ASSERT_TRUE(box.Inside(reward.Width(), reward.Height()));
    EXPECT_GE(MaxAlpha(reward, box.left, box.top, box.width, box.height), 250);
    // Shown alone, the part must not end in a visible cut.
    EXPECT_LE(MaxAlpha(reward, box.left, box.Bottom() - 1, box.width, 1), 8);
    EXPECT_LE(MaxAlpha(reward, box.left, box.top, box.width, 1), 8);
    EXPECT_LE(MaxAlpha(reward, box.left, box.top, 1, box.height), 8);
    EXPECT_LE(MaxAlpha(reward, box.Right() - 1, box.top, 1, box.height), 8);
  }
}

TEST_F(ArtTest, PrintStripsFitThePrintedPage) {
  const TBitmap32 tiles8 = Picture("Graphics\\Backs\\Print8.K5B");
  const TBitmap32 tiles3 = Picture("Graphics\\Backs\\Print3.K5B");
  for (const TBitmap32* tiles : {&tiles8, &tiles3}) {
    EXPECT_EQ(tiles->Width(), 2 * kCell);
    EXPECT_EQ(tiles->Height(), 2 * kCell);
  }
  const TBitmap32 digits = Masked("Graphics\\Numbers\\Print.K5B");
  EXPECT_EQ(digits.Width(), 3 * kCell);
  EXPECT_EQ(digits.Height(), 9 * kCell);
  const TBitmap32 solution = Picture("Graphics\\Numbers\\PrintSlt.K5B");
  const int s = solution.Width() / 2;
  EXPECT_EQ(solution.Height(), 9 * s);
  // The page picture of a 9x9 board with its solution on the 620x877 page.
  const int w = kCell * 10 + 4, h = s * 9 + w + 26;
  EXPECT_LE(w, 620);
  EXPECT_LE(h, 877);
}

// Every pairing the options page offers, in both languages, through the
// game's own loaders: each set is taken as itself (no fallback), with the one
// geometry, and the scene and the preview draw.
class GameLoadsTest : public ArtTest, public ::testing::WithParamInterface<std::tuple<std::string, std::string, int>> {
 protected:
  void SetUp() override {
    ArtTest::SetUp();
    shell::ResetProgramState();
    datafiles::FileKey = datafiles::DefaultFileKey;
    game::InitBoard();
    graphics::CreateSkinBitmaps();
    graphics::SetupScene();
  }
  void TearDown() override {
    shell::ResetProgramState();
    ArtTest::TearDown();
  }
};

TEST_P(GameLoadsTest, SetsLoadAsThemselvesAndDraw) {
  const auto& [back, digits, language] = GetParam();
  datafiles::Language = language;
  graphics::LoadBackSet(back);
  graphics::LoadNumberSet(digits);
  graphics::LoadSolvedPicture();
  EXPECT_EQ(datafiles::BackName, back);
  EXPECT_EQ(datafiles::FontName, digits);
  const game::TBoard& b = game::Board;
  EXPECT_EQ(b.CellSize, kCell);
  EXPECT_EQ(b.BoardPixels, 9 * kCell);
  EXPECT_EQ(b.CandidateSize, kCell / 3);
  EXPECT_EQ(b.PickerTileSize, 2 * kCell / 3);
  graphics::RedrawScene();
  // The empty board shows the tiles: a light centre in every cell.
  const TBitmap32& scene = graphics::Scene.Bitmap;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const std::uint32_t p = scene.Pixel(b.OriginX + x * kCell + kCell / 2, b.OriginY + y * kCell + kCell / 2);
      EXPECT_GT(platform::GreenOf(p), 180) << x << "," << y;
    }
  TBitmap32 image(200, 150);
  graphics::DrawStylePreview(back, digits, image);
}

INSTANTIATE_TEST_SUITE_P(Pairs, GameLoadsTest,
                         ::testing::Combine(::testing::ValuesIn(kBackSets), ::testing::ValuesIn(kDigitSets),
                                            ::testing::Values(0, 1)));

// The picker on every cell of the first and the last column, in every set and
// on both board sizes, through the game's own drawing: the clock, the level
// badge, the help indicator and the scene buttons stay whole while it is open,
// and closing it gives back exactly the scene it was opened on.
// KELVANE_LOOK_DIR=DIR writes a sheet per set and board size for a person to
// look at: the scene's edge before, then with the picker open on each cell of
// the column (top row) and after it closed (bottom row), at half size.
class PickerArtTest : public GameLoadsTest {};

TBitmap32 HalfSize(const TBitmap32& src, int left, int width) {
  TBitmap32 out(width / 2, src.Height() / 2);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        const std::uint32_t p = src.Pixel(left + 2 * x + k % 2, 2 * y + k / 2);
        r += platform::RedOf(p);
        g += platform::GreenOf(p);
        b += platform::BlueOf(p);
      }
      out.SetPixel(x, y, platform::Color32(r / 4, g / 4, b / 4));
    }
  return out;
}

void WriteLookSheet(const std::string& name, const std::vector<TBitmap32>& top, const std::vector<TBitmap32>& bottom) {
  const char* dir = std::getenv("KELVANE_LOOK_DIR");
  if (dir == nullptr || top.empty()) return;
  const int w = top[0].Width(), h = top[0].Height();
  TBitmap32 sheet(w * static_cast<int>(top.size()), 2 * h, platform::Color32(255, 255, 255));
  for (std::size_t i = 0; i < top.size(); ++i) {
    top[i].DrawTo(sheet, static_cast<int>(i) * w, 0);
    if (i < bottom.size()) bottom[i].DrawTo(sheet, static_cast<int>(i) * w, h);
  }
  const auto png = platform::EncodePng(sheet);
  std::ofstream(fs::path(dir) / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

int DifferingPixels(const TBitmap32& a, const TBitmap32& b, const Box& box) {
  int n = 0;
  for (int y = box.top; y < box.Bottom(); ++y)
    for (int x = box.left; x < box.Right(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

TEST_P(PickerArtTest, PickerOnTheEdgeColumnsLeavesTheHeadsUpDisplayWhole) {
  const auto& [back, digits, maxIndex] = GetParam();
  game::MaxIndex = static_cast<std::uint8_t>(maxIndex);
  game::ClearBoard();
  graphics::LoadBackSet(back);
  graphics::LoadNumberSet(digits);
  game::Level = 4;
  game::PlayTimeMs = 754000;  // 00:12:34: the clock's first digit is a 0
  graphics::RedrawScene();
  const TBitmap32 before = graphics::Scene.Bitmap;
  const Hud hud(Layout("Graphics\\Backs\\" + back + ".crd", 77, kCrdUnread));
  std::vector<std::pair<std::string, Box>> items = {
      {"clock", hud.Clock()}, {"level", hud.LevelOnScene()}, {"help", hud.HelpOnScene()}};
  for (int i = 1; i <= 3; ++i) items.push_back({"button " + std::to_string(i), hud.ButtonOnScene(i)});
  game::TBoard& b = game::Board;
  b.PickerInput = true;
  for (int column : {0, maxIndex}) {
    // The sheet shows the column's side of the scene, with the heads-up display.
    const int width = maxIndex == 8 ? 260 : 440, left = column == 0 ? 0 : 800 - width;
    std::vector<TBitmap32> open = {HalfSize(before, left, width)}, closed = {HalfSize(before, left, width)};
    for (int row = 0; row <= maxIndex; ++row) {
      SCOPED_TRACE(::testing::Message() << back << " " << maxIndex + 1 << "x" << maxIndex + 1 << " cell " << column
                                        << "," << row);
      b.CursorX = static_cast<std::int8_t>(column);
      b.CursorY = static_cast<std::int8_t>(row);
      b.PickerOpen = true;
      graphics::DrawPicker();
      open.push_back(HalfSize(graphics::Scene.Bitmap, left, width));
      for (const auto& [name, box] : items) EXPECT_EQ(DifferingPixels(before, graphics::Scene.Bitmap, box), 0) << name;
      b.PickerOpen = false;
      graphics::ClearPickerArea();
      closed.push_back(HalfSize(graphics::Scene.Bitmap, left, width));
      EXPECT_EQ(DifferingPixels(before, graphics::Scene.Bitmap, {0, 0, 800, 600}), 0) << "after closing";
    }
    WriteLookSheet("picker-" + back + "-" + std::to_string(maxIndex + 1) + "-column" + std::to_string(column) + ".png",
                   open, closed);
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, PickerArtTest,
                         ::testing::Combine(::testing::ValuesIn(kBackSets), ::testing::Values("BIG"),
                                            ::testing::Values(8, 3)));

// The same sources make the same bytes: the art uses seeded noise only, and
// the jobs running in parallel must not change what each one writes.
TEST(ArtBuild, TwoBuildsWriteTheSameBytes) {
  testing_support::ScratchDir scratch;
  for (const char* out : {"one", "two"}) {
    kelvane_data::DataWriter writer(scratch.Path() / out, scratch.Path());
    kelvane_data::BuildArt(writer);
  }
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scratch.Path() / "one")) {
    if (!entry.is_regular_file()) continue;
    const fs::path other = scratch.Path() / "two" / fs::relative(entry.path(), scratch.Path() / "one");
    std::ifstream a(entry.path(), std::ios::binary), b(other, std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(a)), {}), bytesB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(bytesA, bytesB) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 50u);
}

}  // namespace
