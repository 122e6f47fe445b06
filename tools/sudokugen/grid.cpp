/*
 * Fills the row, column, box and peer tables in a constexpr function, and converts and checks
 * grids. Parsing works on a scratch grid, so the caller's changes only after the last character
 * has passed. The rule check walks the units with a mask of digits seen, and the solved check
 * first demands that no cell is empty.
 */
#include "tools/sudokugen/grid.h"

namespace sudokugen {

namespace {

constexpr UnitTables MakeTables() {
  UnitTables t{};
  for (int i = 0; i < kCells; ++i) {
    int r = i / 9, c = i % 9;
    t.rowOf[i] = static_cast<std::uint8_t>(r);
    t.colOf[i] = static_cast<std::uint8_t>(c);
    t.boxOf[i] = static_cast<std::uint8_t>((r / 3) * 3 + c / 3);
  }
  for (int u = 0; u < 9; ++u) {
    for (int k = 0; k < 9; ++k) {
      t.unitCells[u][k] = static_cast<std::uint8_t>(u * 9 + k);
      t.unitCells[9 + u][k] = static_cast<std::uint8_t>(k * 9 + u);
      // Box u starts at row (u / 3) * 3, column (u % 3) * 3, and k walks it row by row: u = 5, k =
      // 4 gives row 4, column 7, cell 43.
      int r = (u / 3) * 3 + k / 3, c = (u % 3) * 3 + k % 3;
      t.unitCells[18 + u][k] = static_cast<std::uint8_t>(r * 9 + c);
    }
  }
  for (int i = 0; i < kCells; ++i) {
    int n = 0;
    for (int j = 0; j < kCells; ++j) {
      // One combined test lists a cell sharing both row and box only once, so n ends at 8 + 8 + 4
      // = 20, exactly kPeers.
      if (j != i && (t.rowOf[i] == t.rowOf[j] || t.colOf[i] == t.colOf[j] || t.boxOf[i] == t.boxOf[j])) {
        t.peers[i][n++] = static_cast<std::uint8_t>(j);
      }
    }
  }
  return t;
}

constexpr UnitTables kTables = MakeTables();

}  // namespace

const UnitTables& Tables() { return kTables; }

bool ParseGrid(const std::string& text, Grid& grid) {
  if (text.size() != kCells) return false;
  Grid parsed{};
  for (int i = 0; i < kCells; ++i) {
    char ch = text[static_cast<std::size_t>(i)];
    if (ch >= '1' && ch <= '9') {
      parsed[i] = static_cast<std::uint8_t>(ch - '0');
    } else if (ch != '.' && ch != '0') {
      return false;
    }
  }
  grid = parsed;
  return true;
}

std::string FormatGrid(const Grid& grid) {
  std::string text(kCells, '.');
  for (int i = 0; i < kCells; ++i) {
    if (grid[i] >= 1 && grid[i] <= 9) text[static_cast<std::size_t>(i)] = static_cast<char>('0' + grid[i]);
  }
  return text;
}

bool IsConsistent(const Grid& grid) {
  for (const auto& unit : kTables.unitCells) {
    std::uint16_t seen = 0;
    for (std::uint8_t cell : unit) {
      int d = grid[cell];
      if (d == 0) continue;
      if (d > 9 || (seen & DigitBit(d))) return false;
      seen |= DigitBit(d);
    }
  }
  return true;
}

bool IsSolvedGrid(const Grid& grid) {
  for (std::uint8_t d : grid) {
    if (d < 1 || d > 9) return false;
  }
  return IsConsistent(grid);
}

int CountClues(const Grid& grid) {
  int n = 0;
  for (std::uint8_t d : grid) n += d != 0;
  return n;
}

}  // namespace sudokugen
