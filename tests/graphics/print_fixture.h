/*
 * Builds picture strips in memory, writes them coded as the game's print files, and fills the
 * global board and language texts, so that a test can work out which colour a page pixel should
 * have. The colour functions paint the strips and can be called again for the expected values;
 * KindOf, Marked and SolutionDigit do the same for the board's contents. Strips::For makes the
 * pictures and Install writes them to disk, while SetUpBoard and SetUpTexts overwrite shared game
 * state. Give Strips::For and SetUpBoard the same cell size and mark size, or the strips will not
 * fit the board.
 */
#pragma once
// Colour-coded print strips and a board that uses every cell style, so each
// pixel of a composed page tells which strip region it came from.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "graphics/printpage.h"
#include "platform/bitmap32.h"
#include "platform/bmp.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/test_support.h"

namespace print_fixture {

using platform::Color32;
using platform::TBitmap32;

inline std::uint32_t TileColor(int t) { return t == 0 ? Color32(0xE8, 0xE8, 0xF8) : Color32(0xC8, 0xD8, 0xC8); }
// Red 0xF0 sets marks apart from the digit colours, whose red is at most 210. With k up to 9 and t
// up to 1, green and blue reach 180 at most, so the casts lose nothing.
inline std::uint32_t MarkColor(int t, int k) {
  return Color32(0xF0, static_cast<std::uint8_t>(20 * k), static_cast<std::uint8_t>(60 + 120 * t));
}
// column 0 entered, 1 flagged duplicate, 2 clue
inline std::uint32_t DigitColor(int column, int d) {
  return Color32(static_cast<std::uint8_t>(30 + 90 * column), 0x10, static_cast<std::uint8_t>(20 * d));
}
// column 0 clue, 1 filled by the player
inline std::uint32_t SolutionColor(int column, int d) {
  return Color32(0x10, static_cast<std::uint8_t>(80 + 120 * column), static_cast<std::uint8_t>(20 * d));
}

// A digit glyph covers the middle of its square; the rest is transparent.
inline int GlyphInset(int cs) { return cs / 5; }

// Two tiles side by side, and under each a g x g block of mark squares, p pixels wide, numbered
// row by row: with g = 3, column 2 of row 1 holds digit 1 * 3 + 2 + 1 = 6. Keep g * p within cs,
// or the second block paints over the first.
inline TBitmap32 TileStrip(int cs, int p, int g) {
  TBitmap32 b(2 * cs, cs + g * p, Color32(0x55, 0x55, 0x55));
  for (int t = 0; t < 2; ++t) {
    b.FillRect(platform::MakeRect(t * cs, 0, (t + 1) * cs, cs), TileColor(t));
    for (int j = 0; j < g; ++j) {
      for (int i = 0; i < g; ++i) {
        int x = t * cs + i * p, y = cs + j * p;
        b.FillRect(platform::MakeRect(x, y, x + p, y + p), MarkColor(t, j * g + i + 1));
      }
    }
  }
  return b;
}

// With cs = 20 the inset is 4, so digit 3 in column 2 covers x and y from 44 to 55. The grey
// around the glyphs should not reach a page, since DigitMask is black there.
inline TBitmap32 DigitStrip(int cs) {
  TBitmap32 b(3 * cs, 9 * cs, Color32(0x77, 0x77, 0x77));
  int in = GlyphInset(cs);
  for (int c = 0; c < 3; ++c) {
    for (int d = 1; d <= 9; ++d) {
      int x = c * cs, y = (d - 1) * cs;
      b.FillRect(platform::MakeRect(x + in, y + in, x + cs - in, y + cs - in), DigitColor(c, d));
    }
  }
  return b;
}

// The digit strip's mask: white over each glyph, black around it.
inline TBitmap32 DigitMask(int cs) {
  TBitmap32 b(3 * cs, 9 * cs, Color32(0, 0, 0));
  int in = GlyphInset(cs);
  for (int c = 0; c < 3; ++c) {
    for (int d = 1; d <= 9; ++d) {
      int x = c * cs, y = (d - 1) * cs;
      b.FillRect(platform::MakeRect(x + in, y + in, x + cs - in, y + cs - in), Color32(255, 255, 255));
    }
  }
  return b;
}

inline TBitmap32 SolutionStrip(int s) {
  TBitmap32 b(2 * s, 9 * s);
  for (int c = 0; c < 2; ++c) {
    for (int d = 1; d <= 9; ++d)
      b.FillRect(platform::MakeRect(c * s, (d - 1) * s, (c + 1) * s, d * s), SolutionColor(c, d));
  }
  return b;
}

// The strip files by logical name, written coded into the current folder as
// BMP files for the game's own picture loader.
struct Strips {
  std::map<std::string, TBitmap32> files;

  static Strips For(int cs, int p, int g, int s) {
    Strips st;
    // Both tile files get the same strip, so g has to suit the board size under test.
    st.files["Graphics\\Backs\\Print8.K5B"] = TileStrip(cs, p, g);
    st.files["Graphics\\Backs\\Print3.K5B"] = TileStrip(cs, p, g);
    st.files["Graphics\\Numbers\\Print.K5B"] = DigitStrip(cs);
    // The mask is found by its name: the picture's name with an "a" before the extension.
    st.files["Graphics\\Numbers\\Printa.K5B"] = DigitMask(cs);
    st.files["Graphics\\Numbers\\PrintSlt.K5B"] = SolutionStrip(s);
    return st;
  }

  // Deletes the Graphics folder under the current folder first, so no strip of an earlier set
  // remains; call it only where that folder may be lost.
  void Install() const {
    std::filesystem::remove_all("Graphics");
    for (const auto& [name, picture] : files) {
      std::vector<std::uint8_t> bytes = platform::WriteBmp(picture);
      // Codes the bytes in place with a key made from the file's own name, so a strip is readable
      // only under that name.
      datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeEncode,
                            datafiles::FileNameKey(name, datafiles::FileKey));
      testing_support::WriteRaw(name, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
  }
};

enum class CellKind { Clue, Entered, Duplicate, Empty };

inline int BoxOf(int n) { return testing_support::FixtureBoxSide(n); }
inline int SolutionDigit(int n, int x, int y) { return testing_support::FixtureSolutionDigit(x, y, n); }
// The first matching rule wins: (3, 1) is Entered because 3 + 2 * 1 = 5, although 3 * 1 = 3 would
// also make it a Duplicate.
inline CellKind KindOf(int x, int y) {
  if ((x + y) % 3 == 0) return CellKind::Clue;
  if ((x + 2 * y) % 5 == 0) return CellKind::Entered;
  if ((x * y) % 7 == 3) return CellKind::Duplicate;
  return CellKind::Empty;
}
// Gives three of the nine digits per cell: where x + y = 1 they are 2, 5 and 8.
inline bool Marked(int x, int y, int k) { return (k + x + y) % 3 == 0; }

// A board of side n + 1 with clues, entries, flagged duplicates and marked
// empty cells, the boxes shaded alternately.
inline void SetUpBoard(int n, int cs, int p) {
  game::ResetBoardState();
  game::MaxIndex = static_cast<std::uint8_t>(n);
  game::Level = 2;
  game::Board.CellSize = static_cast<std::uint8_t>(cs);
  game::Board.CandidateSize = static_cast<std::uint8_t>(p);
  int b = BoxOf(n);
  for (int x = 0; x <= n; ++x) {
    for (int y = 0; y <= n; ++y) {
      game::TCell& c = game::Board.Cells[x][y];
      int sol = SolutionDigit(n, x, y);
      // Neighbouring boxes differ in parity: with b = 3, cell (4, 1) lies in box (1, 0) and gets
      // shade 1.
      c.Shade = static_cast<std::uint8_t>((x / b + y / b) % 2);
      c.Solution = static_cast<std::int8_t>(sol);
      switch (KindOf(x, y)) {
        case CellKind::Clue:
          c.Given = 1;
          c.Value = static_cast<std::int8_t>(sol);
          // A clue stores its solution negated, replacing the positive value set above.
          c.Solution = static_cast<std::int8_t>(-sol);
          break;
        case CellKind::Entered:
          c.Value = static_cast<std::int8_t>(sol);
          break;
        case CellKind::Duplicate:
          // The minus sign flags the duplicate, and the digit is the one after the solution,
          // wrapping round, so it is always wrong but in range: for n = 8, 4 becomes -5 and 9
          // becomes -1.
          c.Value = static_cast<std::int8_t>(-(sol % (n + 1) + 1));
          break;
        case CellKind::Empty:
          for (int k = 1; k <= 9; ++k) c.Marks[k] = Marked(x, y, k) ? 1 : 0;
          break;
      }
    }
  }
}

inline void SetUpTexts() {
  datafiles::LangTexts.Clear();
  const char* lines[] = {"Level ", "", "", "", "", "", "Size: ", "Solution:"};
  for (const char* l : lines) datafiles::LangTexts.Add(l);
  // Texts are found by their position, so blank lines pad the list until the footer lands at index
  // PrintFooterLine.
  while (datafiles::LangTexts.Count() < static_cast<std::size_t>(graphics::PrintFooterLine))
    datafiles::LangTexts.Add("");
  datafiles::LangTexts.Add("Kelvane Sudoku Version 1.15d");
}

}  // namespace print_fixture
