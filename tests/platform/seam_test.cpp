// A seam passes its calls through to what was wired, keeps its name across a
// reset of its table, and ends the program with that name when called unwired.
#include "platform/seam.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/support/test_seams.h"

namespace {

struct TTable {
  platform::TSeam<int(int, const std::string&)> Measure{"Measure"};
  platform::TSeam<void()> Ring{"Ring"};
  auto Entries() { return std::tie(Measure, Ring); }
};

TEST(Seam, AWiredEntryPassesArgumentsAndResultThrough) {
  TTable t;
  t.Measure = [](int base, const std::string& s) { return base + static_cast<int>(s.size()); };
  EXPECT_EQ(t.Measure(10, "abc"), 13);
  t = TTable{};
  EXPECT_FALSE(t.Measure.Installed());
  EXPECT_STREQ(t.Measure.Name(), "Measure");
}

TEST(Seam, TheTestsSeeWhichEntriesNothingWired) {
  TTable t;
  t.Ring = [] {};
  EXPECT_EQ(testing_support::UnwiredEntries(t), std::vector<std::string>{"Measure"});
  testing_support::WireQuietly(t);
  EXPECT_TRUE(testing_support::UnwiredEntries(t).empty());
  EXPECT_EQ(t.Measure(1, "x"), 0);
}

TEST(SeamDeathTest, AnUnwiredEntryEndsTheProgramWithItsName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TTable t;
  EXPECT_DEATH(t.Ring(), "the call Ring was made but never wired");
  t.Ring = [] {};
  t.Ring = nullptr;
  EXPECT_DEATH(t.Measure(1, "x"), "the call Measure was made but never wired");
}

}  // namespace
