/*
 * Parses the tool's arguments into a request and renders a request into a bitmap. ParseCommandLine
 * throws on misuse; RenderSnapshot then resets the global state, loads skins and game, applies the
 * player's moves and returns either the printed page or the scene with one frame drawn over it.
 * The steps share their results through globals in game and graphics rather than through return
 * values, so the order of calls in RenderSnapshot matters.
 */
#include "tools/kelvane-snapshot/snapshot.h"

#include <stdexcept>

#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "game/state.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/printpage.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "graphics/start.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "tools/kelvane-snapshot/wiring.h"

namespace snapshot {

// main prints this after the error text, so it ends with its own newline. The doubled backslashes
// print as single ones.
const char* const Usage =
    "usage: kelvane-snapshot [options] -o OUT.png\n"
    "  --datas DIR        the data folder (default: DATAS beside the program)\n"
    "  --game NAME        SUDOKUS\\nnn.G8 (a puzzle) or SAVED\\name.G8 (a saved game)\n"
    "  --back SET         background set (default Green)\n"
    "  --digits SET       digit set (default BIG)\n"
    "  --language N       0 English, 1 German\n"
    "  --level N          level 0..5 of a new game (default 1)\n"
    "  --seed N           seed of the puzzle's disguise (default 1)\n"
    "  --time SECONDS     the clock\n"
    "  --entry X,Y,D      a digit entered in a cell that is not a clue (repeatable)\n"
    "  --mark X,Y,D       a pencil mark in a cell that is not a clue (repeatable)\n"
    "  --cursor X,Y[,D]   the hovered cell and digit square\n"
    "  --picker           the picker open at the cursor cell\n"
    "  --close-picker     the picker opened, then closed again\n"
    "  --button I         scene button I hovered, -I pressed\n"
    "  --fade MS          the solved board, at this step of the fade\n"
    "  --new-record       the solve took first place\n"
    "  --print            the printed page, with solution, pencil marks and duplicates marked\n";

namespace {

// The board size a game file is for: the digit after ".G".
int MaxIndexOf(const std::string& game) {
  // Exactly one character must follow the last ".G": "a.G8" has its dot at 1 and size 4, so it
  // passes and gives 8, while "a.G" and "a.G88" throw.
  const std::size_t dot = game.rfind(".G");
  if (dot == std::string::npos || dot + 3 != game.size()) throw std::runtime_error("not a game file name: " + game);
  return game.back() - '0';
}

// The file's name without folder and extension, as NewGame and LoadGame take it.
std::string StemOf(const std::string& game) {
  // Either slash ends the folder part. In "SAVED\name.G8" the slash is at 5 and the dot at 10, so
  // four characters from 6 are taken: "name". RenderSnapshot calls MaxIndexOf first, which has
  // already refused a name without ".G".
  const std::size_t slash = game.find_last_of("\\/");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return game.substr(start, game.rfind(".G") - start);
}

bool IsSavedGame(const std::string& game) {
  // Compares the first folder in upper case, so "saved/name.G8" counts too. Without a slash the
  // whole name is compared, and the file is taken as a puzzle.
  return platform::UpperCase(game.substr(0, game.find_first_of("\\/"))) == "SAVED";
}

void LoadTheGame(const TSnapshotRequest& r) {
  // No name means the cleared board stays as it is.
  if (r.Game.empty()) return;
  if (IsSavedGame(r.Game)) {
    game::LoadGame(StemOf(r.Game));
  } else {
    // NewGame is handed only the stem, so the level has to be in the global before the call. A
    // saved game does not use the requested level.
    game::Level = static_cast<std::uint8_t>(r.Level);
    game::NewGame(StemOf(r.Game));
  }
}

void ApplyPlayerMoves(const TSnapshotRequest& r) {
  // The player can change only the cells that are not clues.
  for (const auto& e : r.Entries) {
    // An entry aimed at a clue is skipped without an error.
    if (game::CellAt(e.X, e.Y).Given == 0) game::CellAt(e.X, e.Y).Value = static_cast<std::int8_t>(e.Digit);
  }
  for (const auto& m : r.Marks) {
    if (game::CellAt(m.X, m.Y).Given == 0) game::CellAt(m.X, m.Y).Marks.at(static_cast<std::size_t>(m.Digit)) = 1;
  }
  // Comes after the entries on purpose: the solution overwrites them, so the fade starts from a
  // full board.
  if (r.FadeMs >= 0) {
    for (int x = 0; x <= game::MaxIndex; ++x) {
      for (int y = 0; y <= game::MaxIndex; ++y) {
        game::TCell& cell = game::CellAt(x, y);
        // A solution digit may be stored negated; its absolute value is what the cell shows, so -7
        // and 7 both give 7.
        cell.Value = static_cast<std::int8_t>(cell.Solution < 0 ? -cell.Solution : cell.Solution);
      }
    }
    game::PuzzleSolved = true;
    game::NewRecord = r.NewRecord;
  }
  // A negative time keeps the clock the game was loaded with; 90 seconds become 90000 ms.
  if (r.PlaySeconds >= 0) game::PlayTimeMs = static_cast<std::uint32_t>(r.PlaySeconds * 1000);
  // Must follow the cell changes above, which write straight into the cells.
  game::RecalcBoard();
}

// What one frame of play draws after the full redraw.
void DrawFrame(const TSnapshotRequest& r) {
  // A fade step replaces the rest of the frame: buttons, cursor and picker are not drawn with it.
  if (r.FadeMs >= 0) {
    game::SolvedTimer = static_cast<std::uint32_t>(r.FadeMs);
    game::SolvedAnim = true;
    graphics::DrawSolvedFade();
    return;
  }
  graphics::SceneButtonHover = static_cast<std::int8_t>(r.Button);
  graphics::DrawSceneButtons();
  // Coordinates of -1 stand for no hovered cell, which leaves the buttons as the last thing drawn.
  if (r.CursorX < 0 || r.CursorY < 0) return;
  game::TBoard& b = game::Board;
  b.CursorX = static_cast<std::int8_t>(r.CursorX);
  b.CursorY = static_cast<std::int8_t>(r.CursorY);
  b.CursorDigit = static_cast<std::int8_t>(r.CursorDigit);
  // The cursor is stored in the board before this redraw; the range starts and ends at the same
  // cell, so just that one is redrawn.
  graphics::DrawCells(r.CursorX, r.CursorY, r.CursorX, r.CursorY);
  if (r.Picker) {
    b.PickerInput = b.PickerOpen = true;
    graphics::DrawPicker();
    // The picker is really drawn first and then cleared, so the picture shows what closing leaves
    // on the scene.
    if (r.ClosePicker) {
      b.PickerOpen = false;
      graphics::ClearPickerArea();
    }
  } else {
    graphics::DrawCellCandidates();
  }
}

int IntArg(const std::string& text) { return platform::StrToInt(text); }

TCellDigit CellArg(const std::string& text, bool digitOptional) {
  std::vector<int> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // At the last part comma is npos, and the huge count it gives makes substr run to the end of
    // the text.
    parts.push_back(IntArg(text.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 3 && !(digitOptional && parts.size() == 2)) throw std::runtime_error("expected X,Y,D: " + text);
  // With digitOptional, "4,2" gives X 4, Y 2 and digit 0; "4,2,7" fills all three.
  TCellDigit c{parts[0], parts[1], parts.size() == 3 ? parts[2] : 0};
  // Coordinates count from 0, so 8 is the last column or row.
  if (c.X < 0 || c.X > 8 || c.Y < 0 || c.Y > 8 || c.Digit < 0 || c.Digit > 9) {
    throw std::runtime_error("cell or digit out of range: " + text);
  }
  return c;
}

}  // namespace

platform::TBitmap32 RenderSnapshot(const TSnapshotRequest& r) {
  // The state is global, so a second render in the same process would otherwise start from the
  // first one's board and graphics.
  graphics::ResetGraphicsState();
  game::ResetBoardState();
  game::ResetGameState();
  datafiles::Language = r.Language;
  // Seeded before the game loads, so the same request gives the same disguise.
  platform::RandSeed = r.Seed;

  // The main window's creation, in its order.
  WireSnapshot();
  graphics::SetupScene();
  game::InitBoard();
  game::ClearBoard();
  // Set after the board is cleared and before skins and game are loaded. An empty name keeps the
  // size that the set-up left.
  if (!r.Game.empty()) game::MaxIndex = static_cast<std::uint8_t>(MaxIndexOf(r.Game));
  graphics::LoadBackSet(r.BackSet);
  graphics::LoadNumberSet(r.NumberSet);
  graphics::LoadSolvedPicture();
  LoadTheGame(r);
  // Needs the loaded game, because the Given values decide which cells may change.
  ApplyPlayerMoves(r);
  // The page is drawn into a bitmap of its own, so the scene redraw and the frame are skipped.
  if (r.Print) {
    datafiles::LoadLanguageTexts(false);
    platform::TBitmap32 page;
    graphics::RenderPrintPage(true, true, true, page);
    return page;
  }
  graphics::RedrawScene();
  DrawFrame(r);
  return graphics::Scene.Bitmap;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine cl;
  TSnapshotRequest& r = cl.Request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i past the value, so the loop does not read it as an option. The value is taken as it
    // stands, which lets "--button -2" through.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
      return args[++i];
    };
    if (a == "--datas") {
      cl.DataFolder = value();
    } else if (a == "-o" || a == "--output") {
      cl.Output = value();
    } else if (a == "--game") {
      r.Game = value();
    } else if (a == "--back") {
      r.BackSet = value();
    } else if (a == "--digits") {
      r.NumberSet = value();
    } else if (a == "--language") {
      r.Language = platform::RangeChecked<std::uint8_t>(IntArg(value()));
    } else if (a == "--level") {
      r.Level = IntArg(value());
      if (r.Level < 0 || r.Level > 5) throw std::runtime_error("level must be 0..5");
    } else if (a == "--seed") {
      r.Seed = static_cast<std::uint32_t>(IntArg(value()));
    } else if (a == "--time") {
      r.PlaySeconds = IntArg(value());
    } else if (a == "--entry") {
      r.Entries.push_back(CellArg(value(), false));
    } else if (a == "--mark") {
      r.Marks.push_back(CellArg(value(), false));
    } else if (a == "--cursor") {
      const TCellDigit c = CellArg(value(), true);
      r.CursorX = c.X;
      r.CursorY = c.Y;
      r.CursorDigit = c.Digit;
    } else if (a == "--picker") {
      r.Picker = true;
    } else if (a == "--close-picker") {
      // Closing implies opening, so this option alone is enough, and it needs a cursor just as
      // --picker does.
      r.Picker = r.ClosePicker = true;
    } else if (a == "--button") {
      r.Button = IntArg(value());
      if (r.Button < -3 || r.Button > 3) throw std::runtime_error("button must be -3..3");
    } else if (a == "--fade") {
      r.FadeMs = IntArg(value());
    } else if (a == "--new-record") {
      r.NewRecord = true;
    } else if (a == "--print") {
      r.Print = true;
    } else {
      throw std::runtime_error("unknown option " + a);
    }
  }
  // Checks that span options wait until the loop is done, so the options may come in any order.
  if (cl.Output.empty()) throw std::runtime_error("no output file (-o OUT.png)");
  if (r.Picker && r.CursorX < 0) throw std::runtime_error("--picker needs --cursor");
  return cl;
}

}  // namespace snapshot
