#include "datafiles/filelist.h"

#include "datafiles/encrypt.h"
#include "platform/convert.h"
#include "platform/files.h"

namespace datafiles {

namespace {
const char* const FileListName = "FILELIST.TXT";
// A count line that is no number can match no list.
constexpr std::int32_t UnreadableCount = 999999;
}  // namespace

bool CheckFileList() {
  if (!platform::FileExists(FileListName)) return false;
  platform::TStringList lines;
  LoadCodedStrings(FileListName, CodeDecode, FileKey, lines);
  if (lines.Empty()) return false;
  bool complete = platform::StrToIntDef(lines[0], UnreadableCount) == static_cast<std::int64_t>(lines.Count() - 1);
  for (std::size_t i = 1; i < lines.Count(); ++i) {
    if (!platform::FileExists(lines.Lines()[i])) complete = false;
  }
  return complete;
}

}  // namespace datafiles
