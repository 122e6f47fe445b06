// Rectangles meeting and joining, and changed-rectangle lists: overlapping
// rectangles become one, so that no pixel is sent twice, and a long list
// becomes its bounding box.
#include "platform/changedrects.h"

#include <gtest/gtest.h>

namespace {

using platform::MakeRect;
using platform::TRect;

// Checks rectangle arithmetic first, then the lists that AddChangedRect builds from it. The tables
// pair inputs with exact results, and SCOPED_TRACE names the row when a check fails. List results
// are compared as whole vectors, so the order of the entries counts as well as their values.
TEST(TRect, IntersectAndUnion) {
  struct Case {
    const char* what;
    TRect a, b, common, both;
  };
  const TRect a = MakeRect(0, 0, 10, 10);
  // Right and bottom edges lie outside a rectangle: x from 0 to 10 and x from 10 to 20 share no
  // column, so their intersection is empty while their union spans 0 to 20.
  const Case cases[] = {
      {"disjoint", a, MakeRect(20, 30, 25, 40), TRect{}, MakeRect(0, 0, 25, 40)},
      {"touching edges share nothing", a, MakeRect(10, 0, 20, 10), TRect{}, MakeRect(0, 0, 20, 10)},
      {"touching corners share nothing", a, MakeRect(10, 10, 12, 12), TRect{}, MakeRect(0, 0, 12, 12)},
      {"overlapping", a, MakeRect(5, -5, 15, 5), MakeRect(5, 0, 10, 5), MakeRect(0, -5, 15, 10)},
      {"contained", a, MakeRect(2, 3, 4, 5), MakeRect(2, 3, 4, 5), a},
      {"empty adds nothing", a, MakeRect(50, 50, 50, 60), TRect{}, a},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.a.Intersect(c.b), c.common);
    EXPECT_EQ(c.b.Intersect(c.a), c.common);
    EXPECT_EQ(c.a.Overlaps(c.b), !c.common.Empty());
    EXPECT_EQ(c.a.Union(c.b), c.both);
  }
}

TEST(ChangedRects, OverlapsMergeAndTheRestStayApart) {
  struct Case {
    const char* what;
    std::vector<TRect> added;
    std::vector<TRect> expected;
  };
  const TRect a = MakeRect(0, 0, 10, 10), far = MakeRect(50, 50, 60, 60);
  // The bridge from 8 to 52 overlaps both a and far, so one call must replace two entries with a
  // single union, 0 to 60.
  const Case cases[] = {
      {"apart", {a, far}, {a, far}},
      {"overlapping", {a, MakeRect(5, 5, 20, 20)}, {MakeRect(0, 0, 20, 20)}},
      {"inside", {MakeRect(0, 0, 20, 20), a}, {MakeRect(0, 0, 20, 20)}},
      {"a bridge joins two", {a, far, MakeRect(8, 8, 52, 52)}, {MakeRect(0, 0, 60, 60)}},
      {"a grown one reaches another", {MakeRect(30, 0, 40, 10), a, MakeRect(5, 5, 35, 7)}, {MakeRect(0, 0, 40, 10)}},
      {"touching edges stay two", {a, MakeRect(10, 0, 20, 10)}, {a, MakeRect(10, 0, 20, 10)}},
      {"empty is no change", {TRect{}, MakeRect(3, 3, 3, 9)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TRect> rects;
    for (const TRect& r : c.added) platform::AddChangedRect(rects, r);
    EXPECT_EQ(rects, c.expected);
  }
}

TEST(ChangedRects, ManySmallOnesBecomeTheirBoundingBox) {
  std::vector<TRect> rects;
  // Each square is 5 wide and starts 20 after the last, so none overlap and only a limit on the
  // list's length can shrink it. The last one has i = 39 and ends at 780 + 5 = 785.
  for (int i = 0; i < 40; ++i) platform::AddChangedRect(rects, MakeRect(20 * i, 0, 20 * i + 5, 5));
  ASSERT_LE(rects.size(), 16u);
  TRect all;
  for (const TRect& r : rects) all = all.Union(r);
  EXPECT_EQ(all, MakeRect(0, 0, 785, 5));
}

}  // namespace
