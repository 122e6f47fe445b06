/*
 * Counts the solutions of a sudoku by treating it as an exact cover problem, solved with dancing
 * links. Every digit in every cell is a matrix row with four nodes, one for each demand it meets:
 * the cell is filled, and its row, column and box have the digit. CountSolutions builds the
 * matrix, takes the clues out of it and searches what is left until the limit is reached. The
 * clues' columns are never restored, so each count needs a new Links.
 */
#include "exact_cover.h"

#include <vector>

namespace exact_cover {

namespace {

class Links {
 public:
  Links() {
    // Node 0 is the root; nodes 1..324 are the column headers.
    for (int c = 0; c <= kColumns; ++c) {
      left_.push_back(c == 0 ? kColumns : c - 1);
      right_.push_back(c == kColumns ? 0 : c + 1);
      up_.push_back(c);
      down_.push_back(c);
      column_.push_back(c);
      rowOf_.push_back(-1);
    }
    size_.assign(kColumns + 1, 0);
    for (int cell = 0; cell < 81; ++cell) {
      // Rows go in by number, so rowStart_ can be indexed with cell * 9 + digit - 1.
      for (int d = 0; d < 9; ++d) AddRow(cell * 9 + d);
    }
  }

  // Takes the rows of the given clues into the solution first.
  bool Preselect(const std::array<std::uint8_t, 81>& grid) {
    for (int cell = 0; cell < 81; ++cell) {
      if (grid[cell] == 0) continue;
      if (grid[cell] > 9) return false;
      int node = rowStart_[cell * 9 + grid[cell] - 1];
      // A closed column means this clue clashes with an earlier one, and covering it again would
      // corrupt the links.
      for (int j = node;;) {  // every column of this row must still be open
        if (!Open(column_[j])) return false;
        j = right_[j];
        if (j == node) break;
      }
      for (int j = node;;) {
        Cover(column_[j]);
        j = right_[j];
        if (j == node) break;
      }
      chosen_.push_back(cell * 9 + grid[cell] - 1);
    }
    return true;
  }

  void Search(int limit) {
    if (count_ >= limit) return;
    if (right_[0] == 0) {
      // Copied because backtracking empties chosen_ again.
      if (++count_ == 1) first_ = chosen_;
      return;
    }
    // Branches on the open column with the fewest rows; one with none ends this path at once.
    int best = right_[0];
    for (int c = right_[0]; c != 0; c = right_[c]) {
      if (size_[c] < size_[best]) best = c;
    }
    Cover(best);
    for (int r = down_[best]; r != best && count_ < limit; r = down_[r]) {
      chosen_.push_back(rowOf_[r]);
      for (int j = right_[r]; j != r; j = right_[j]) Cover(column_[j]);
      Search(limit);
      // Undoes the covers in reverse order, which the links need to be restored correctly.
      for (int j = left_[r]; j != r; j = left_[j]) Uncover(column_[j]);
      chosen_.pop_back();
    }
    Uncover(best);
  }

  int count() const { return count_; }
  const std::vector<int>& first() const { return first_; }

 private:
  static constexpr int kColumns = 324;

  bool Open(int c) const {
    for (int x = right_[0]; x != 0; x = right_[x]) {
      if (x == c) return true;
    }
    return false;
  }

  void AddRow(int row) {
    int cell = row / 9, d = row % 9, r = cell / 9, c = cell % 9, b = (r / 3) * 3 + c / 3;
    // For digit 5 in cell 40 (d = 4, and r, c and b all 4), the columns are 41, 122, 203 and 284.
    int cols[4] = {1 + cell, 1 + 81 + r * 9 + d, 1 + 162 + c * 9 + d, 1 + 243 + b * 9 + d};
    int start = static_cast<int>(left_.size());
    rowStart_.push_back(start);
    for (int k = 0; k < 4; ++k) {
      int node = start + k, col = cols[k];
      left_.push_back(k == 0 ? start + 3 : node - 1);
      right_.push_back(k == 3 ? start : node + 1);
      // The header's up link is the column's last node, so the new one joins at the bottom.
      up_.push_back(up_[col]);
      down_.push_back(col);
      down_[up_[col]] = node;
      up_[col] = node;
      column_.push_back(col);
      rowOf_.push_back(row);
      ++size_[col];
    }
  }

  // Removed nodes keep their own links, which is how Uncover finds where they belong.
  void Cover(int c) {
    right_[left_[c]] = right_[c];
    left_[right_[c]] = left_[c];
    for (int i = down_[c]; i != c; i = down_[i]) {
      for (int j = right_[i]; j != i; j = right_[j]) {
        up_[down_[j]] = up_[j];
        down_[up_[j]] = down_[j];
        --size_[column_[j]];
      }
    }
  }

  void Uncover(int c) {
    for (int i = up_[c]; i != c; i = up_[i]) {
      for (int j = left_[i]; j != i; j = left_[j]) {
        ++size_[column_[j]];
        up_[down_[j]] = j;
        down_[up_[j]] = j;
      }
    }
    right_[left_[c]] = c;
    left_[right_[c]] = c;
  }

  std::vector<int> left_, right_, up_, down_, column_, rowOf_, size_, rowStart_;
  std::vector<int> chosen_, first_;
  int count_ = 0;
};

}  // namespace

int CountSolutions(const std::array<std::uint8_t, 81>& grid, int limit, std::array<std::uint8_t, 81>* first) {
  Links links;
  if (!links.Preselect(grid)) return 0;
  links.Search(limit);
  if (first && links.count() > 0) {
    // Row 364 decodes to cell 40, digit 5.
    for (int row : links.first()) (*first)[row / 9] = static_cast<std::uint8_t>(row % 9 + 1);
  }
  return links.count();
}

}  // namespace exact_cover
