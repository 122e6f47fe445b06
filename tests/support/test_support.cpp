/*
 * Gives a test a temporary current folder, and reads and writes data files by logical name, coded
 * with the game's file key or as raw bytes. The writers create a parent folder that is missing.
 * The current folder belongs to the whole process, so two ScratchDir objects alive together must
 * end in reverse order.
 */
#include "tests/support/test_support.h"

#include <unistd.h>

#include <fstream>
#include <random>

#include "datafiles/encrypt.h"
#include "platform/files.h"

namespace testing_support {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  previous_ = fs::current_path();
  std::string tmpl = (fs::temp_directory_path() / "kelvane-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer that ends in a
  // zero byte.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  path_ = mkdtemp(name.data());
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // Steps out of the folder before removing it. The error code overloads keep the destructor from
  // throwing.
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

void WriteCodedLines(const std::string& logicalName, const std::vector<std::string>& lines) {
  platform::TStringList list;
  for (const auto& line : lines) list.Add(line);
  fs::path path = platform::DiskPath(logicalName);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  datafiles::SaveCodedStrings(logicalName, datafiles::CodeEncode, datafiles::FileKey, list);
}

std::vector<std::string> ReadCodedLines(const std::string& logicalName) {
  platform::TStringList list;
  datafiles::LoadCodedStrings(logicalName, datafiles::CodeDecode, datafiles::FileKey, list);
  return list.Lines();
}

std::vector<unsigned char> ReadRaw(const std::string& logicalName) {
  auto bytes = platform::ReadFileBytes(logicalName);
  return {bytes.begin(), bytes.end()};
}

void WriteRaw(const std::string& logicalName, const std::vector<unsigned char>& bytes) {
  fs::path path = platform::DiskPath(logicalName);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
