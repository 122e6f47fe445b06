// The real program under Xvfb with a print service that accepts connections
// and never answers: the print dialog comes up while the game goes on
// handling its frames, offers the PDF file, and prints the manual into it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "tests/e2e/game_folder.h"
#include "tests/e2e/game_process.h"
#include "tests/shell/xvfb_display.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using e2etest::Game;

// A listening socket on the loopback that never accepts: the kernel completes
// each connection, and then nothing ever answers.
class BlackHole {
 public:
  BlackHole() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), size) != 0 || listen(fd_, 64) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
      return;
    }
    port_ = ntohs(addr.sin_port);
  }
  ~BlackHole() {
    if (fd_ >= 0) close(fd_);
  }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The big pages' panel (600 x 422) and the print dialog (360 x 300) are centred.
constexpr int kPageX = 100, kPageY = 89;

TEST(PrintServiceEndToEnd, ASilentPrintServiceHoldsNeitherTheGameNorThePdfFile) {
  ASSERT_TRUE(testing_support::ShippedDataHas({"Info/manual.rtf"}));
  BlackHole service;
  ASSERT_GT(service.Port(), 0);
  testing_support::XvfbDisplay display("1024x768x24");
  ASSERT_TRUE(display.Started());
  testing_support::ScratchDir scratch;
  fs::create_directories(scratch.Path() / "home");
  e2etest::CopyGameFolder(scratch.Path(), KELVANE_BIN_DIR "/kelvane", KELVANE_DATAS_DIR);
  e2etest::SaveGameInPlay("Ann");

  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(service.Port())).c_str(), 1);
  const char* home = std::getenv("HOME");
  const std::string oldHome = home ? home : "";
  setenv("HOME", (scratch.Path() / "home").c_str(), 1);
  {
    Game game(scratch.Path(), display.Name());
    if (!oldHome.empty()) setenv("HOME", oldHome.c_str(), 1);
    unsetenv("CUPS_SERVER");
    ASSERT_TRUE(game.Focus());
    game.Key("Escape");                           // the main page
    game.ClickAt(kPageX + 445, kPageY + 174, 1);  // Help
    game.ClickAt(kPageX + 84, kPageY + 394, 1);   // Print manual: the dialog opens
    // The game handles its frames while the service is asked.
    EXPECT_TRUE(game.Settle()) << "the game stopped while the print service was asked";
    game.ClickAt(345, 425, 1);  // OK, with the PDF file chosen
    const fs::path pdf = scratch.Path() / "home" / "Kelvane.pdf";
    for (int i = 0; i < 100 && !fs::exists(pdf) && game.Settle(); ++i) {
    }
    EXPECT_EQ(game.Close(), 0);
  }
  EXPECT_TRUE(fs::exists(scratch.Path() / "home" / "Kelvane.pdf"));
  EXPECT_FALSE(fs::exists(scratch.Path() / "DATAS" / "Kelvane.pdf"));
  game::ResetBoardState();
  datafiles::ResetGlobals();
}

}  // namespace
