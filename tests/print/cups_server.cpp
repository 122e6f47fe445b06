/*
 * Runs a real cupsd as a child process so that tests can print without the machine's own print
 * service. The constructor makes a temporary folder, picks a port, writes the configuration,
 * spawns the scheduler and waits until the port accepts connections; only then does it point
 * CUPS_SERVER at it and reset the printer state. When the folder, the port, the spawn or the wait
 * fails, the reason stays in error_ and the object still exists, so callers check Running() first.
 * The destructor ends the child, clears the variable and removes the folder.
 */
#include "tests/print/cups_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/printer.h"

extern char** environ;

namespace print_support {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Binding to port 0 lets the kernel choose an unused port, and getsockname reads the choice back.
// The result is -1 when a step fails. The socket is closed before the return, so the number is not
// reserved for the caller.
int FreeLoopbackPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  int port = -1;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
    port = ntohs(addr.sin_port);
  }
  if (fd >= 0) close(fd);
  return port;
}

namespace {

// The stream is a temporary, closed at the end of the statement, so the text is on its way to the
// file before the next step runs.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A completed TCP connection is the whole test; no print request is sent.
bool PortAccepts(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

}  // namespace

CupsServer::CupsServer() {
  std::string tmpl = (fs::temp_directory_path() / "kelvane-cups-XXXXXX").string();
  // mkdtemp replaces the six X in place, hence the writable buffer. On failure dir_ stays empty,
  // which the destructor checks before it removes anything.
  if (!mkdtemp(tmpl.data())) {
    error_ = "no temporary folder";
    return;
  }
  dir_ = tmpl;
  // The scheduler runs its filters as an unprivileged user: they must reach the spool.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  int port = FreeLoopbackPort();
  if (port <= 0) {
    error_ = "no free port";
    return;
  }
  WriteConfiguration(port);

  // argv points into these two strings, so they have to live until posix_spawn has returned.
  std::string conf = (dir_ / "etc" / "cupsd.conf").string(), files = (dir_ / "etc" / "cups-files.conf").string();
  // -f keeps cupsd in the foreground: the spawned process stays the scheduler itself, and pid_ is
  // the one to wait for and to signal.
  std::vector<char*> argv = {const_cast<char*>("/usr/sbin/cupsd"),
                             const_cast<char*>("-f"),
                             const_cast<char*>("-c"),
                             conf.data(),
                             const_cast<char*>("-s"),
                             files.data(),
                             nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string out = (dir_ / "log" / "cupsd.out").string();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order they were added, so stdout is already the log file when stderr
  // is made a copy of it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself. What it leaves in pid_ after a failure is not
  // defined, so -1 is put back to keep the destructor from signalling a stranger.
  if (rc != 0) {
    pid_ = -1;
    error_ = "cupsd could not be started";
    return;
  }
  // After a timeout the child may still run. pid_ then stays set, so the destructor ends it, while
  // error_ makes Running() false.
  if (!WaitForPort(port, 15000)) {
    error_ = "cupsd did not listen within 15 s";
    return;
  }
  // Set before the reset, so that a lookup made after it finds the new address.
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
  platform::ResetPrinterState();
}

// Also runs after a constructor that returned early. SIGTERM gives the scheduler ten seconds to
// finish; waitpid polls every 20 ms and reaps it, so no zombie is left.
CupsServer::~CupsServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    auto until = Clock::now() + std::chrono::seconds(10);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > until) {
        kill(pid_, SIGKILL);
        // This wait may block, because SIGKILL cannot be ignored.
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  unsetenv("CUPS_SERVER");
  platform::ResetPrinterState();
  // The error_code overload reports a failed removal without throwing out of the destructor.
  // KELVANE_KEEP_CUPS keeps the folder for a look at the logs, whatever its value.
  std::error_code ec;
  if (!dir_.empty() && !std::getenv("KELVANE_KEEP_CUPS")) fs::remove_all(dir_, ec);
}

// Has to run before the spawn, as cupsd reads these files when it starts. Spool, cache, state and
// logs all lie below dir_; only the programs and data come from the system's folders.
void CupsServer::WriteConfiguration(int port) {
  for (const char* sub : {"etc", "etc/ppd", "spool", "spool/tmp", "cache", "state", "log", "out"}) {
    fs::create_directories(dir_ / sub);
  }
  // Mode 1777, as for /tmp: everyone may create files, but not delete those of others.
  fs::permissions(dir_ / "spool/tmp", fs::perms::all | fs::perms::sticky_bit);
  fs::permissions(dir_ / "out", fs::perms::all);
  std::string d = dir_.string();
  // Only root can switch to another user, so the two lines are left out otherwise.
  const char* user = geteuid() == 0 ? "User lp\nGroup lp\n" : "";
  // FileDevice Yes is what lets a queue use a file: address, as both queues below do.
  WriteFile(dir_ / "etc" / "cups-files.conf",
            std::string(user) + "ServerRoot " + d + "/etc\nRequestRoot " + d + "/spool\nTempDir " + d +
                "/spool/tmp\nCacheDir " + d + "/cache\nStateDir " + d + "/state\nErrorLog " + d +
                "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n");
  // The policy's limit asks for no user, so no operation needs a password.
  WriteFile(dir_ / "etc" / "cupsd.conf",
            "LogLevel info\nListen 127.0.0.1:" + std::to_string(port) +
                "\nBrowsing No\nWebInterface No\nDefaultAuthType None\nMaxJobs 0\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  // The file queue's driver passes the PDF to its device as it is; a queue
  // without any driver would hand a file device nothing.
  WriteFile(dir_ / "etc" / "ppd" / (std::string(FileQueue) + ".ppd"),
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KELVANE.PPD\"\n*Manufacturer: \"Kelvane\"\n"
            "*Product: \"(Kelvane test)\"\n*ModelName: \"Kelvane test\"\n*ShortNickName: \"Kelvane test\"\n"
            "*NickName: \"Kelvane test\"\n*PSVersion: \"(3010.000) 0\"\n*ColorDevice: True\n"
            "*cupsFilter: \"application/pdf 0 gziptoany\"\n"
            "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"\"\n*CloseUI: *PageSize\n"
            "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n*PageRegion A4: \"\"\n*CloseUI: *PageRegion\n"
            "*DefaultImageableArea: A4\n*ImageableArea A4: \"0 0 595.28 841.89\"\n"
            "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595.28 841.89\"\n");
  WriteFile(dir_ / "etc" / "printers.conf",
            "<DefaultPrinter " + std::string(FileQueue) + ">\nInfo File queue of the tests\nDeviceURI file://" + d +
                "/out/job.pdf\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n"
                "<Printer " +
                ClosedQueue +
                ">\nInfo Closed queue\nDeviceURI file:///dev/null\nState Idle\n"
                "Accepting No\nShared No\n</Printer>\n");
}

bool CupsServer::WaitForPort(int port, int timeoutMs) {
  auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < until) {
    if (PortAccepts(port)) return true;
    int status = 0;
    // The child has ended and is reaped here, so waiting on is pointless. Its number may be
    // reused, hence pid_ goes back to -1.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The file appears before it is complete, so each round reads it afresh and looks at both of its
// ends.
bool CupsServer::WaitForJob(int timeoutMs) const {
  auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < until) {
    std::ifstream in(JobFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    // The size test comes first because size() - 16 is unsigned and would wrap on a shorter file.
    // In 1000 bytes the end mark is looked for from 984 on, which leaves room for a line break
    // after it.
    if (bytes.size() > 16 && bytes.compare(0, 5, "%PDF-") == 0 &&
        bytes.find("%%EOF", bytes.size() - 16) != std::string::npos) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string CupsServer::Log() const {
  std::stringstream s;
  for (const char* name : {"log/cupsd.out", "log/error_log"}) {
    std::ifstream in(dir_ / name);
    s << in.rdbuf();
  }
  return s.str();
}

}  // namespace print_support
