#pragma once
// The data builder's shared pieces: the writer that codes each file under its
// logical name into the output folder and remembers it for FILELIST.TXT, and the
// asset readers that stop the build with the file and line at fault.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvane_data {

// A damaged asset or a failed write: the message names the file (and line).
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataWriter {
 public:
  DataWriter(std::filesystem::path out, std::filesystem::path assets);

  // Codes `bytes` with the file key under `logicalName` ("Langs\GAME.txt") and
  // writes it; the name goes into FILELIST.TXT. Safe to call from many threads.
  void AddFile(const std::string& logicalName, const std::vector<std::uint8_t>& bytes);
  // A text file: every line (Windows-1252) followed by CR LF.
  void AddText(const std::string& logicalName, const std::vector<std::string>& lines);
  // An empty folder the game writes into (not listed).
  void AddFolder(const std::string& logicalName);

  // Writes FILELIST.TXT naming every file added, sorted; called last.
  void WriteFileList();

  const std::filesystem::path& Assets() const { return assets_; }
  const std::filesystem::path& Out() const { return out_; }
  std::vector<std::string> Files() const;

 private:
  std::filesystem::path DiskPathOf(const std::string& logicalName) const;

  std::filesystem::path out_;
  std::filesystem::path assets_;
  mutable std::mutex mutex_;
  std::vector<std::string> files_;
};

// An asset text file (UTF-8) as lines converted to Windows-1252; BuildError
// naming the file when it is missing.
std::vector<std::string> ReadAssetLines(const DataWriter& writer, const std::string& relative);

// A whole number from an asset line; BuildError naming file and line otherwise.
int AssetNumber(const std::string& text, const std::string& file, std::size_t line);

// The parts of the data. Each adds its files to the writer.
void BuildTexts(DataWriter& writer);
void BuildPuzzles(DataWriter& writer);
void BuildSounds(DataWriter& writer);
void BuildMusic(DataWriter& writer);
void BuildSplash(DataWriter& writer);
void BuildMenus(DataWriter& writer);
// The background sets, digit sets, reward picture and print strips.
void BuildArt(DataWriter& writer);
// The information texts and the manuals.
void BuildInfo(DataWriter& writer);

}  // namespace kelvane_data
