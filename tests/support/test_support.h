#pragma once
// Helpers the test programs share: a scratch data folder made the current
// folder for one test, and coded fixtures written with the project's own coder.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/stringlist.h"

namespace testing_support {

// Makes a fresh empty folder the current folder for the life of the object,
// and puts the previous one back afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Writes `lines` coded with the game's file key under `logicalName`.
void WriteCodedLines(const std::string& logicalName, const std::vector<std::string>& lines);
// Reads a coded text file back with the game's reader.
std::vector<std::string> ReadCodedLines(const std::string& logicalName);
// Raw bytes on disk of a logical name.
std::vector<unsigned char> ReadRaw(const std::string& logicalName);
void WriteRaw(const std::string& logicalName, const std::vector<unsigned char>& bytes);

}  // namespace testing_support
