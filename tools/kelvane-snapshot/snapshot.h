#pragma once
// Renders the scene of a game headless, as the game would show it, so tests
// and reviewers can look at it: a puzzle or saved game on a background and
// digit set, optionally with a hovered cell, an open (or just closed) picker,
// a lit scene button or a step of the solved fade; or the game's printed page.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

namespace snapshot {

struct TCellDigit {
  int X = 0, Y = 0, Digit = 0;
};

struct TSnapshotRequest {
  // The game: "SUDOKUS\nnn.G8" for a puzzle, "SAVED\name.G8" for a saved game,
  // empty for an empty board. Read from the current folder (the data folder).
  std::string Game;
  std::string BackSet = "Green";
  std::string NumberSet = "BIG";
  std::uint8_t Language = 0;
  int Level = 1;                    // for a new game from a puzzle
  std::uint32_t Seed = 1;           // the disguise's random seed: same request, same picture
  std::int64_t PlaySeconds = -1;    // the clock; -1 keeps the game's own
  std::vector<TCellDigit> Entries;  // digits the player entered (clues stay)
  std::vector<TCellDigit> Marks;    // pencil marks (not on clues)
  int CursorX = -1, CursorY = -1;   // the hovered cell
  int CursorDigit = 0;              // the digit square under the pointer
  bool Picker = false;              // the picker open at the cursor cell
  bool ClosePicker = false;         // then closed again, as a click outside it does
  int Button = 0;                   // +i button i hovered, -i pressed
  int FadeMs = -1;                  // solve the board and draw this fade step
  bool NewRecord = false;           // the solve took first place
  bool Print = false;               // the printed page (620x877) instead of the scene
};

// The 800x600 scene for the request, or its printed page; raises the game's own errors for
// missing or damaged files.
platform::TBitmap32 RenderSnapshot(const TSnapshotRequest& request);

// Reads the command line (without the program name) into a request, the data
// folder and the output file; a BuildError-like std::runtime_error on misuse.
struct TCommandLine {
  TSnapshotRequest Request;
  std::string DataFolder;
  std::string Output;
};
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

extern const char* const Usage;

}  // namespace snapshot
