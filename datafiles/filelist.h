#pragma once
// The data-file check: FILELIST.TXT names every file the data folder must hold.
// A damaged installation then stops with one clear message at start-up instead
// of failing later.

namespace datafiles {

// True when FILELIST.TXT exists, its first line gives the number of paths that
// follow, and every one of them is an existing file of the data folder. Paths
// are tested exactly as they stand, and every one is tested even after one has
// failed; an absolute path or one with a ".." step names no file.
bool CheckFileList();

}  // namespace datafiles
