// FILELIST.TXT, the list of data files checked at start-up. Whatever it holds,
// the check answers complete or not and never raises: a damaged list must end
// in the game's one clear message.
#include "datafiles/filelist.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  fuzzing::WriteCoded("FILELIST.TXT", fuzzing::AsText(data, size));
  try {
    datafiles::CheckFileList();
  } catch (const std::exception& e) {
    fuzzing::Fail(std::string("the file check raised: ") + e.what());
  }
  return 0;
}
