/*
 * Gives the fuzz programs a scratch data folder and stores their input there the way the game's
 * readers expect it. EnterScratchFolder has to run before the writers: it moves the process into
 * the folder, from which their relative names resolve, and sets the file key that WriteCoded
 * combines with the logical name. Both WriteCoded forms end in WriteRaw, which makes the parent
 * folders. A failed write goes to Fail, which aborts.
 */
#include "tests/fuzz/support/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "datafiles/encrypt.h"
#include "game/seams.h"
#include "platform/files.h"
#include "shell/calls.h"
#include "tests/support/test_seams.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

fs::path scratch;

void RemoveScratch() {
  // The error_code form reports failure without throwing; an exception leaving an exit handler
  // would terminate the process.
  std::error_code ec;
  if (!scratch.empty()) fs::remove_all(scratch, ec);
}

}  // namespace

void EnterScratchFolder() {
  if (!scratch.empty()) return;
  std::string tmpl = (fs::temp_directory_path() / "kelvane-fuzz-XXXXXX").string();
  // mkdtemp replaces the X letters in place, so tmpl then holds the real folder name.
  if (mkdtemp(tmpl.data()) == nullptr) Fail("no scratch folder");
  scratch = tmpl;
  fs::current_path(scratch);
  std::atexit(RemoveScratch);
  datafiles::FileKey = datafiles::DefaultFileKey;
  // The readers run without a scene, sound or menu: their calls up do nothing.
  testing_support::WireQuietly(game::GameSeams);
  testing_support::WireQuietly(shell::Calls);
}

void WriteRaw(const std::string& logicalName, const std::vector<std::uint8_t>& bytes) {
  std::string plainName = logicalName;
  for (char& c : plainName) {
    if (c == '\\') c = '/';
  }
  const fs::path path(plainName);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + plainName);
}

void WriteCoded(const std::string& logicalName, const std::vector<std::uint8_t>& plain) {
  std::vector<std::uint8_t> coded = plain;
  const std::int32_t key = datafiles::FileNameKey(logicalName, datafiles::FileKey);
  if (key != 0) datafiles::CodeBuffer(coded.data(), coded.size(), datafiles::CodeEncode, key);
  WriteRaw(logicalName, coded);
}

void WriteCoded(const std::string& logicalName, std::string_view plain) {
  WriteCoded(logicalName, std::vector<std::uint8_t>(plain.begin(), plain.end()));
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzzing
