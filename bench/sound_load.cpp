// Loading the nine event sounds of a set and opening one tune, from the built
// DATAS on the real mixer (dummy driver), against reading the same files'
// bytes in the same run: the ratio is what to compare across machines. The
// music's memory is measured too: the tune is held once, as its file, and
// decoded while it plays, never as a whole decoded copy.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "sound/eventsounds.h"
#include "sound/music.h"
#include "sound/soundstart.h"
#include "tools/kelvane-data/music.h"

namespace {

std::vector<std::string> SoundFiles() {
  std::vector<std::string> files;
  for (int k = 1; k <= sound::SlotCount; ++k)
    files.push_back(std::string("Sounds\\Default_") + sound::EventNames[k] + ".K5V");
  return files;
}

// What the tune would take decoded whole in the mixer's format (16-bit
// stereo): its length comes from the builder that made it.
double WholeDecodeBytes() { return static_cast<double>(kelvane_data::RenderTune("Autumn").left.size()) * 4.0; }

void BM_ReadFilesBaseline(benchmark::State& state) {
  auto files = SoundFiles();
  files.push_back("Music\\Autumn.ogg");
  for (auto _ : state) {
    for (const auto& f : files) benchmark::DoNotOptimize(platform::ReadFileBytes(f));
  }
}
BENCHMARK(BM_ReadFilesBaseline)->Unit(benchmark::kMillisecond);

void BM_LoadSoundSet(benchmark::State& state) {
  datafiles::BackName = "Green";  // all nine from "Default"
  for (auto _ : state) {
    sound::FreeSounds();
    sound::SampleIsDefault.fill(false);
    sound::LoadSoundSet();
  }
  if (sound::Samples[game::SoundHiScore] == nullptr) state.SkipWithError("the sounds did not load");
}
BENCHMARK(BM_LoadSoundSet)->Unit(benchmark::kMillisecond);

void BM_OpenTune(benchmark::State& state) {
  for (auto _ : state) sound::PlayMusic("Autumn");
  if (sound::MusicStream == nullptr) state.SkipWithError("the tune did not open");
}
BENCHMARK(BM_OpenTune)->Unit(benchmark::kMillisecond);

// Heap held by a playing tune: its file once, plus the decoder's own tables,
// against what the tune would take decoded whole (16-bit stereo at 22050 Hz).
void BM_MusicHeldOnce(benchmark::State& state) {
  double held = 0;
  std::size_t fileBytes = platform::ReadFileBytes("Music\\Autumn.ogg").size();
  for (auto _ : state) {
    sound::CloseStream(sound::MusicStream);
    sound::FreeMusicData();
    auto before = mallinfo2().uordblks;
    sound::PlayMusic("Autumn");
    usleep(100000);  // let it play a few buffers
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
  }
  state.counters["held_KiB"] = held / 1024;
  state.counters["file_KiB"] = static_cast<double>(fileBytes) / 1024;
  state.counters["held_per_file"] = held / static_cast<double>(fileBytes);
  state.counters["whole_decode_per_file"] = WholeDecodeBytes() / static_cast<double>(fileBytes);
}
BENCHMARK(BM_MusicHeldOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (chdir(KELVANE_DATAS_DIR) != 0) return 1;
  sound::InitSound();
  if (!datafiles::SoundAvailable) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sound::ResetSoundState();
  return 0;
}
