// The layout files of the skin sets: a background set's .crd (heads-up display)
// and .crb (board and picker, one per board size) and the reward picture's
// GS.CRD. The first input byte picks the file and the board size; the set is
// then loaded and the whole scene drawn with what the file says, so a layout
// that points outside its pictures or the scene must still draw safely.
#include "game/board.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/sample_data.h"

namespace {

void LoadAndDraw() {
  graphics::LoadBackSet("Green");
  graphics::LoadNumberSet("BIG");
  graphics::LoadSolvedPicture();
  graphics::SetupScene();
  graphics::RedrawScene();
  graphics::DrawClock(359999);
  graphics::DrawSceneButtons();
  game::Board.PickerOpen = true;
  graphics::DrawPicker();
  graphics::ClearPickerArea();
  game::PuzzleSolved = true;
  graphics::DrawSolvedFade();
  graphics::TakeSceneChanges();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool written = false;
  fuzzing::EnterScratchFolder();
  if (!written) {
    testing_support::WriteSkinSet();
    written = true;
  }
  if (size == 0) return 0;
  const int maxIndex = (data[0] & 4) ? 3 : 8;
  const std::string names[3] = {testing_support::CrdName, testing_support::CrbName(maxIndex),
                                testing_support::SolvedCrdName};
  const std::string samples[3] = {testing_support::SampleCrd(), testing_support::SampleCrb(),
                                  testing_support::SampleSolvedCrd()};
  const int which = data[0] % 3;
  for (int i = 0; i < 3; ++i) {
    fuzzing::WriteCoded(names[i], i == which ? std::string(fuzzing::AsText(data + 1, size - 1)) : samples[i]);
  }

  graphics::ResetSkinsState();
  graphics::ResetSceneState();
  graphics::ResetHudState();
  game::ResetBoardState();
  game::InitBoard();
  game::MaxIndex = static_cast<std::uint8_t>(maxIndex);
  game::CellAt(0, 0).Value = 1;
  game::CellAt(1, 0).Marks[2] = 1;
  game::Board.CursorX = static_cast<std::int8_t>(maxIndex);
  game::Board.CursorY = static_cast<std::int8_t>(maxIndex);
  fuzzing::Refused(LoadAndDraw);
  return 0;
}
