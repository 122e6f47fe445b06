#pragma once
// A small but complete background set "Green", digit set "BIG" and reward
// picture, written coded into the current folder, with their layout files.
#include <string>

namespace fuzzing {

// The layout files of the set, as plain text.
std::string SampleCrd();
std::string SampleCrb();
std::string SampleSolvedCrd();

// The logical names the layout files are read under.
inline const std::string CrdName = "Graphics\\Backs\\Green.crd";
inline std::string CrbName(int maxIndex) { return "Graphics\\Backs\\Green" + std::to_string(maxIndex) + ".crb"; }
inline const std::string SolvedCrdName = "Graphics\\GS.CRD";

// Writes the pictures and the layout files of the set.
void WriteSkinSet();

}  // namespace fuzzing
