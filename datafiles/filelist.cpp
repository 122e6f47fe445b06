#include "datafiles/filelist.h"

#include "datafiles/encrypt.h"
#include "platform/convert.h"
#include "platform/filelookup.h"
#include "platform/files.h"

namespace datafiles {

namespace {
const char* const FileListName = "FILELIST.TXT";
// A count line that is no number can match no list.
constexpr std::int32_t kUnreadableCount = 999999;

// The list names files of the data folder: a line that could lead out of it
// (an absolute path, a ".." step) names none, and nothing outside is probed.
bool InsideDataFolder(const std::string& path) {
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}
}  // namespace

bool CheckFileList() {
  if (!platform::FileExists(FileListName)) return false;
  platform::TStringList lines;
  LoadCodedStrings(FileListName, CodeDecode, FileKey, lines);
  if (lines.Empty()) return false;
  bool complete = platform::StrToIntDef(lines[0], kUnreadableCount) == static_cast<std::int64_t>(lines.Count() - 1);
  platform::FileLookup lookup;  // each folder listed once, however many lines name it
  for (std::size_t i = 1; i < lines.Count(); ++i) {
    const std::string& path = lines.Lines()[i];
    if (!InsideDataFolder(path) || !lookup.FileExists(path)) complete = false;
  }
  return complete;
}

}  // namespace datafiles
