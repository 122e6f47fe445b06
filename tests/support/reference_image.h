#pragma once
// Pictures compared with the reference images committed under tests/. One
// switch, KELVANE_UPDATE_SNAPSHOTS=1, writes every reference anew from what the
// tests made; such a run compared nothing, so each test that wrote one reports
// a skip naming the file, never a pass. Look at the pictures before committing.
#include <cstddef>
#include <string>

#include "platform/bitmap32.h"

namespace testing_support {

// How far a picture may stray from its reference. A pixel differs when its
// colour distance (the largest of the three channel differences, or their sum)
// is over `Distance`; at most `Pixels` may differ. The default is exact.
struct TImageTolerance {
  enum class TMeasure { LargestChannel, SumOfChannels };
  TMeasure Measure = TMeasure::LargestChannel;
  int Distance = 0;
  std::size_t Pixels = 0;
};

// True when this run writes the references instead of comparing.
bool UpdatingReferences();

// Compares the colours of `picture` with the PNG at `reference` (a path from
// the source tree's top, e.g. "tests/shell/reference/menu-1-L0.png"), or on an
// update run writes it there and reports the skip.
void ExpectMatchesReference(const platform::TBitmap32& picture, const std::string& reference,
                            const TImageTolerance& tolerance = {});

}  // namespace testing_support
