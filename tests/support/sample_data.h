#pragma once
// Sample data files for tests whose data folder lacks them: a small but
// complete background set "Green", digit set "BIG" and reward picture with
// their layout files, and a valid puzzle.
#include <string>
#include <vector>

namespace testing_support {

// The layout files of the set, as plain text.
std::string SampleCrd();
std::string SampleCrb();
std::string SampleSolvedCrd();

// The logical names the layout files are read under.
inline const std::string CrdName = "Graphics\\Backs\\Green.crd";
inline std::string CrbName(int maxIndex) { return "Graphics\\Backs\\Green" + std::to_string(maxIndex) + ".crb"; }
inline const std::string SolvedCrdName = "Graphics\\GS.CRD";

// Writes the pictures and the layout files of the set, coded, into the
// current folder.
void WriteSkinSet();

// A valid puzzle file's lines: the shared fixture solution, every
// third cell a clue.
std::vector<std::string> SamplePuzzleLines(int maxIndex);

}  // namespace testing_support
