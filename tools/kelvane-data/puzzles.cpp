#include "tools/kelvane-data/builder.h"

namespace datagen {

// The puzzle files come from our generator (tools/sudokugen).
void BuildPuzzles(DataWriter&) {}

}  // namespace datagen
