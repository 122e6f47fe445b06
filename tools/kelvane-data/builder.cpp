/*
 * Writes the generated data files below one output folder, encoding them with a key derived from
 * the logical name, and reads the text assets. AddText turns lines into bytes and hands them to
 * AddFile, which also records the name; jobs may call both in parallel. WriteFileList must come
 * after the last job, because it lists only the names recorded so far. Failed writes, repeated
 * names and bad assets surface as BuildError.
 */
#include "tools/kelvane-data/builder.h"

#include <algorithm>
#include <fstream>

#include "datafiles/encrypt.h"
#include "platform/convert.h"
#include "platform/stringlist.h"
#include "platform/text.h"

namespace kelvane_data {

namespace fs = std::filesystem;

DataWriter::DataWriter(fs::path out, fs::path assets) : out_(std::move(out)), assets_(std::move(assets)) {
  fs::create_directories(out_);
}

fs::path DataWriter::DiskPathOf(const std::string& logicalName) const {
  std::string relative = logicalName;
  // Logical names use backslashes on every platform; forward slashes make them real subfolders
  // outside Windows too.
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return out_ / relative;
}

void DataWriter::AddFile(const std::string& logicalName, const std::vector<std::uint8_t>& bytes) {
  // CodeBuffer works in place, so the caller's bytes are copied first.
  std::vector<std::uint8_t> coded = bytes;
  std::int32_t key = datafiles::FileNameKey(logicalName, datafiles::DefaultFileKey);
  // A key of 0 means the file is stored as plain bytes.
  if (key != 0) datafiles::CodeBuffer(coded.data(), coded.size(), datafiles::CodeEncode, key);
  fs::path path = DiskPathOf(logicalName);
  fs::create_directories(path.parent_path());
  std::ofstream outFile(path, std::ios::binary | std::ios::trunc);
  outFile.write(reinterpret_cast<const char*>(coded.data()), static_cast<std::streamsize>(coded.size()));
  if (!outFile) throw BuildError("cannot write " + path.string());
  // The lock covers only the name list, so jobs encode and write their files side by side.
  std::lock_guard<std::mutex> lock(mutex_);
  if (std::find(files_.begin(), files_.end(), logicalName) != files_.end()) {
    throw BuildError("file made twice: " + logicalName);
  }
  files_.push_back(logicalName);
}

void DataWriter::AddText(const std::string& logicalName, const std::vector<std::string>& lines) {
  platform::TStringList list;
  for (const auto& line : lines) list.Add(line);
  std::string text = list.Text();
  AddFile(logicalName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Folders are not recorded, so they do not appear in the file list.
void DataWriter::AddFolder(const std::string& logicalName) { fs::create_directories(DiskPathOf(logicalName)); }

std::vector<std::string> DataWriter::Files() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> sorted = files_;
  // Sorting makes the list the same on each run, whichever job finished first.
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

// Writes the count, then the names. It bypasses AddFile, so the list does not name itself.
void DataWriter::WriteFileList() {
  std::vector<std::string> names = Files();
  std::vector<std::string> lines;
  lines.push_back(std::to_string(names.size()));
  lines.insert(lines.end(), names.begin(), names.end());
  platform::TStringList list;
  for (const auto& line : lines) list.Add(line);
  std::string text = list.Text();
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  std::int32_t key = datafiles::FileNameKey("FILELIST.TXT", datafiles::DefaultFileKey);
  if (key != 0) datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeEncode, key);
  std::ofstream outFile(out_ / "FILELIST.TXT", std::ios::binary | std::ios::trunc);
  outFile.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!outFile) throw BuildError("cannot write FILELIST.TXT");
}

std::vector<std::string> ReadAssetLines(const DataWriter& writer, const std::string& relative) {
  fs::path path = writer.Assets() / relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BuildError(path.string() + ": missing");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::TStringList list;
  list.SetText(text);
  std::vector<std::string> lines;
  // Assets are kept in UTF-8, but the builder's lines are in code page 1252.
  for (const auto& line : list.Lines()) lines.push_back(platform::Utf8ToCp1252(line));
  return lines;
}

// `line` counts from 0; the message adds 1 to match an editor's numbering.
int AssetNumber(const std::string& text, const std::string& file, std::size_t line) {
  try {
    return platform::StrToInt(text);
  } catch (const platform::Error&) {
    throw BuildError(file + ":" + std::to_string(line + 1) + ": '" + text + "' is not a number");
  }
}

}  // namespace kelvane_data
