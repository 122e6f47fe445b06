#pragma once
// A 9x9 grid as 81 digits, row by row (index = row * 9 + column), 0 for an
// empty cell, and the fixed tables of units and peers that the solver, the
// grader and the generator share.
#include <array>
#include <cstdint>
#include <string>

namespace sudokugen {

constexpr int kCells = 81;
constexpr int kUnits = 27;  // 9 rows, 9 columns, 9 boxes
constexpr int kPeers = 20;  // cells sharing a unit with a cell
constexpr std::uint16_t kAllDigits = 0x1FF;

using Grid = std::array<std::uint8_t, kCells>;

struct UnitTables {
  std::uint8_t unitCells[kUnits][9];  // units 0..8 rows, 9..17 columns, 18..26 boxes
  std::uint8_t peers[kCells][kPeers];
  std::uint8_t rowOf[kCells], colOf[kCells], boxOf[kCells];
};

// Built once, at compile time.
const UnitTables& Tables();

inline std::uint16_t DigitBit(int digit) { return static_cast<std::uint16_t>(1u << (digit - 1)); }

// 81 characters, "1".."9" for a digit and "." or "0" for an empty cell; any
// other length or character gives false and leaves `grid` unchanged.
bool ParseGrid(const std::string& text, Grid& grid);
std::string FormatGrid(const Grid& grid);

// Every filled cell differs from its filled peers.
bool IsConsistent(const Grid& grid);
// Every cell filled and every unit holds each digit once.
bool IsSolvedGrid(const Grid& grid);

int CountClues(const Grid& grid);

}  // namespace sudokugen
