/*
 * Holds the folder's lock for as long as lockFd stays open, since closing the descriptor is what
 * releases it.
 */
#include "platform/datalock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {
int lockFd = -1;
}  // namespace

bool LockDataFolder(const std::filesystem::path& folder) {
  // Gives up a lock taken earlier, so lockFd never loses track of an open descriptor.
  UnlockDataFolder();
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  int rc;
  do rc = flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Only EWOULDBLOCK means another holder; any other failure lets the start go on.
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return !held;
  }
  lockFd = fd;
  return true;
}

void UnlockDataFolder() {
  if (lockFd >= 0) close(lockFd);
  lockFd = -1;
}

}  // namespace platform
