// Makes every picture and layout file of the scene, the options and the
// printed page, on all cores: the sets are independent of each other.
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "tools/kelvane-data/art_sets.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data {

void BuildArt(DataWriter& writer) {
  art::Jobs jobs;
  for (art::Jobs part : {art::BackgroundSetJobs(writer), art::DigitSetJobs(writer), art::RewardPictureJobs(writer),
                         art::PrintFileJobs(writer)}) {
    jobs.insert(jobs.end(), part.begin(), part.end());
  }
  std::atomic<std::size_t> next{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  const std::size_t count = std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < count; ++t) threads.emplace_back(worker);
  for (auto& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kelvane_data
