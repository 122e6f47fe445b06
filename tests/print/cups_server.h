#pragma once
// A private CUPS server for one test: its own configuration, spool and logs in
// a temporary folder, listening on a free port of 127.0.0.1 only, with a queue
// that writes each job to a file and a queue that accepts no jobs. The
// environment points the game's print client at it while it runs.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace print_support {

class CupsServer {
 public:
  static constexpr const char* FileQueue = "kelvane-file";
  static constexpr const char* ClosedQueue = "kelvane-closed";

  CupsServer();
  ~CupsServer();
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  // False, with the reason in Error(), when cupsd did not come up in time.
  bool Running() const { return pid_ > 0 && error_.empty(); }
  const std::string& Error() const { return error_; }

  // Where the file queue writes its jobs.
  std::filesystem::path JobFile() const { return dir_ / "out" / "job.pdf"; }
  std::filesystem::path Folder() const { return dir_; }

  // Waits (bounded) until the file queue has written a whole PDF.
  bool WaitForJob(int timeoutMs) const;

  // The scheduler's error log, for failure messages.
  std::string Log() const;

 private:
  void WriteConfiguration(int port);
  bool WaitForPort(int port, int timeoutMs);

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::string error_;
};

// A port on 127.0.0.1 that was free a moment ago.
int FreeLoopbackPort();

}  // namespace print_support
