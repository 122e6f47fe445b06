// The game's wiring leaves no seam of any layer unwired, so no call of the
// running game can end it for want of a routine.
#include "shell/wiring.h"

#include <gtest/gtest.h>

#include "game/seams.h"
#include "graphics/hud.h"
#include "shell/calls.h"
#include "tests/support/test_seams.h"

namespace {

TEST(GameWiring, EveryEntryOfEveryTableIsWired) {
  testing_support::Unwire(game::GameSeams);
  testing_support::Unwire(shell::Calls);
  graphics::FrameDelta = nullptr;
  shell::InstallSubsystems();
  EXPECT_EQ(testing_support::UnwiredEntries(game::GameSeams), std::vector<std::string>{});
  EXPECT_EQ(testing_support::UnwiredEntries(shell::Calls), std::vector<std::string>{});
  EXPECT_TRUE(graphics::FrameDelta.Installed());
  testing_support::Unwire(game::GameSeams);
  testing_support::Unwire(shell::Calls);
}

}  // namespace
