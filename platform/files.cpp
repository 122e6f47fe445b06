/*
 * Maps the game's logical names to paths on disk and does the file work on them. Reading, writing,
 * renaming and listing resolve their names through DiskPath, so they agree on which entry a name
 * means. A save goes through a temporary file next to its target in a fixed order: create, write,
 * flush, set the mode, close, rename. A save killed on the way can leave that temporary, which
 * RemoveWriteTemporaries recognises by the name pattern WriteFileAtomic gives it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/errors.h"
#include "platform/strings.h"

namespace platform {

std::function<bool(WriteStep)> InjectWriteFault;

namespace fs = std::filesystem;

// "Langs\GAME.txt" gives "Langs" and "GAME.txt"; a leading or doubled separator adds no part, so
// callers must check for an absolute path themselves.
std::vector<std::string> LogicalNameParts(const std::string& name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

namespace {

bool Injected(WriteStep step) { return InjectWriteFault && InjectWriteFault(step); }

// The mask can be read only by setting it, hence the second call that puts it back.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The mode for the finished file: an existing regular file's permission bits, else 0666 less the
// umask, which is 0644 under 022.
mode_t ModeForReplacing(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

// ".NAME." followed by the six characters mkstemp puts in place of XXXXXX.
bool IsWriteTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string prefix = "." + name + ".";
  if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

}  // namespace

fs::path DiskPath(const std::string& logicalName) {
  std::string plain = logicalName;
  std::replace(plain.begin(), plain.end(), '\\', '/');
  std::error_code ec;
  fs::path exact(plain);
  // The exact spelling wins, and saves listing any folder.
  if (fs::exists(exact, ec)) return exact;

  fs::path current = (!plain.empty() && plain[0] == '/') ? fs::path("/") : fs::path();
  auto parts = LogicalNameParts(logicalName);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    fs::path direct = current / parts[i];
    if (fs::exists(direct, ec)) {
      current = direct;
      continue;
    }
    // A relative name starts with an empty path, which cannot be listed; "." stands for the
    // current folder.
    fs::path folder = current.empty() ? fs::path(".") : current;
    std::string wanted = LowerCase(parts[i]);
    bool found = false;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::string entry = it->path().filename().string();
      if (LowerCase(entry) == wanted) {
        current /= entry;
        found = true;
        break;
      }
    }
    // From the first part with no match on, the rest is added as spelled. A new "Langs\NEW.txt"
    // thus lands in an existing "langs" folder as "langs/NEW.txt".
    if (!found) {
      for (; i < parts.size(); ++i) current /= parts[i];
      return current;
    }
  }
  return current.empty() ? exact : current;
}

bool FileExists(const std::string& logicalName) {
  std::error_code ec;
  return fs::is_regular_file(DiskPath(logicalName), ec);
}

// The length 3 is given because a constructor without it would stop at the NUL and leave it out of
// the set. An empty name counts as plain.
bool IsPlainName(const std::string& name) { return name.find_first_of(std::string("\\/\0", 3)) == std::string::npos; }

bool DirectoryExists(const std::string& logicalName) {
  std::error_code ec;
  return fs::is_directory(DiskPath(logicalName), ec);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& logicalName) {
  fs::path path = DiskPath(logicalName);
  std::error_code ec;
  // Rules out folders and devices before the stream is opened, as opening alone may succeed on
  // them.
  if (!fs::is_regular_file(path, ec)) throw EFOpenError(logicalName);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EFOpenError(logicalName);
  std::vector<std::uint8_t> bytes;
  in.seekg(0, std::ios::end);
  auto size = in.tellg();
  if (size < 0) throw EFOpenError(logicalName);
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0, std::ios::beg);
  // An empty file is a valid result with no bytes, so the read is skipped for it.
  if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw EFOpenError(logicalName);
  }
  return bytes;
}

void WriteFileAtomic(const std::string& logicalName, const std::vector<std::uint8_t>& bytes) {
  fs::path target = DiskPath(logicalName);
  fs::path folder = target.parent_path();
  // The temporary must be in the target's own folder, because rename cannot move a file to another
  // file system.
  std::string tmpl = (folder.empty() ? fs::path(".") : folder) / ("." + target.filename().string() + ".XXXXXX");
  std::vector<char> name(tmpl.begin(), tmpl.end());
  // mkstemp writes the final name into this buffer, so it must be writable and end in NUL; later
  // steps use the name from here.
  name.push_back('\0');

  int fd = Injected(WriteStep::Create) ? -1 : mkstemp(name.data());
  if (fd < 0) throw EFCreateError(logicalName);
  // Ends a save that fails while fd is open: closes, removes the temporary and throws, so the code
  // after a call to it is not reached.
  auto fail = [&]() {
    ::close(fd);
    ::unlink(name.data());
    throw EFCreateError(logicalName);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (Injected(WriteStep::Write)) fail();
    // write may take fewer bytes than offered; done moves on by what was taken and the loop offers
    // the rest.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail();
    done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the target's name on a file
  // with missing contents.
  if (Injected(WriteStep::Flush) || ::fsync(fd) != 0) fail();
  // mkstemp makes the file private; the new file gets the mode of the one it
  // replaces, or that of any new file under the umask.
  ::fchmod(fd, ModeForReplacing(target));
  // A failed close is not passed to fail, which would close the same descriptor a second time.
  if (::close(fd) != 0) {
    ::unlink(name.data());
    throw EFCreateError(logicalName);
  }
  // rename swaps the file in one step, so a reader finds either the old contents or the new.
  if (Injected(WriteStep::Rename) || std::rename(name.data(), target.c_str()) != 0) {
    ::unlink(name.data());
    throw EFCreateError(logicalName);
  }
}

bool RenameFile(const std::string& fromLogical, const std::string& toLogical) {
  fs::path from = DiskPath(fromLogical);
  // The target is looked up too, so an existing file that differs only in case is replaced and not
  // joined by a second one.
  fs::path to = DiskPath(toLogical);
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool ForceDirectories(const std::string& logicalName) {
  std::error_code ec;
  fs::path path = DiskPath(logicalName);
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that was already there, so the answer comes from
  // looking at the path afterwards.
  return fs::is_directory(path, ec);
}

std::vector<std::string> ListFiles(const std::string& folderLogical, const std::string& suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::path folder = DiskPath(folderLogical);
  std::string wanted = LowerCase(suffix);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string entry = it->path().filename().string();
    if (entry.size() >= wanted.size() && LowerCase(entry.substr(entry.size() - wanted.size())) == wanted) {
      names.push_back(entry);
    }
  }
  // A directory is read in no particular order; sorting makes the result repeatable, by byte
  // value, so upper case comes before lower.
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveWriteTemporaries(const std::string& folderLogical, const std::function<bool(const std::string&)>& isOurs) {
  std::error_code ec;
  const fs::path folder = folderLogical.empty() ? fs::path(".") : DiskPath(folderLogical);
  // Paths are gathered first and removed after the scan, so the folder does not change under the
  // iterator.
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // is_regular_file follows links, so links are ruled out first.
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    const std::string entry = it->path().filename().string();
    // Nine is the shortest possible: a dot, one character of name, a dot and six random
    // characters.
    if (entry.size() < 9 || entry[0] != '.') continue;
    // Drops the leading dot and the last seven characters: ".GAME.sav.a1B2c3" has 16, and the 8
    // from position 1 on are "GAME.sav".
    const std::string name = entry.substr(1, entry.size() - 8);
    if (IsWriteTemporaryOf(entry, name) && isOurs(name)) stale.push_back(it->path());
  }
  for (const auto& path : stale) fs::remove(path, ec);
}

}  // namespace platform
