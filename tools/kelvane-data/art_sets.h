#pragma once
// The pieces of the art, each a list of independent jobs so the builder can
// make them on all cores. Every job adds its files to the writer.
#include <functional>
#include <vector>

namespace kelvane_data {

class DataWriter;

namespace art {

using Jobs = std::vector<std::function<void()>>;

// "Green" (the fallback), "Night" and "Sand", each complete.
Jobs BackgroundSetJobs(DataWriter& writer);
// "BIG" (the fallback) and "Script", each complete.
Jobs DigitSetJobs(DataWriter& writer);
// The reward picture in English and German.
Jobs RewardPictureJobs(DataWriter& writer);
// The print tiles and print digits.
Jobs PrintFileJobs(DataWriter& writer);

}  // namespace art
}  // namespace kelvane_data
