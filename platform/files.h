#pragma once
// Data files by their logical names: the path as the game forms it, relative to
// the data folder (the current folder), with backslashes ("Langs\GAME.txt").
// The logical name alone feeds the per-file key and the error messages; this
// module maps it to a path on disk, looking it up case-insensitively component
// by component when the exact path is missing, as the Windows file system would.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The path on disk for a logical name: an existing entry when one matches
// (exactly, or else ignoring case), otherwise the name with "/" for "\".
// A name's folders and file, split at "\\" and "/", empty parts dropped.
std::vector<std::string> LogicalNameParts(const std::string& name);

std::filesystem::path DiskPath(const std::string& logicalName);

bool FileExists(const std::string& logicalName);  // a regular file only
bool DirectoryExists(const std::string& logicalName);

// True for a name with no folder part: no "\", "/" nor NUL. A name from the
// settings (a set, a tune), which a player can edit, must be plain before it
// is put into a path, so that it cannot lead out of its folder.
bool IsPlainName(const std::string& name);

// The whole file; EFOpenError naming the logical name when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& logicalName);

// Replaces the file by `bytes` through a temporary file in the same folder that
// is flushed and renamed over it, so a failed write leaves the old file whole and
// no temporary behind. The new file keeps the old one's mode; a new one gets
// the mode the umask gives. EFCreateError naming the logical name on any failure.
void WriteFileAtomic(const std::string& logicalName, const std::vector<std::uint8_t>& bytes);

// Removes the temporaries that saves into the folder left behind when they
// were killed: ".NAME.XXXXXX" for each NAME that `isOurs` says the game writes
// there. Nothing else is touched. Only while no other copy of the game can be
// saving into the same folder.
void RemoveWriteTemporaries(const std::string& folderLogical, const std::function<bool(const std::string&)>& isOurs);

// Renames a file (replacing the target); false when it failed.
bool RenameFile(const std::string& fromLogical, const std::string& toLogical);

// Creates a folder (and its parents); false when it failed.
bool ForceDirectories(const std::string& logicalName);

// The names (not paths) of the regular files in a folder whose name ends with
// `suffix` (compared ignoring case), sorted by name.
std::vector<std::string> ListFiles(const std::string& folderLogical, const std::string& suffix);

// The steps of a save, for tests that make one of them fail.
enum class WriteStep { Create, Write, Flush, Rename };
// When set and it returns true for a step, that step fails as the system would.
extern std::function<bool(WriteStep)> InjectWriteFault;

}  // namespace platform
