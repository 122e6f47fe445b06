#pragma once
// The data folder the build makes (build/bin/DATAS) before any test runs, in
// every test stage. A test that needs files of it fails when they are missing:
// a data folder without them is a broken build, never a reason to skip.
#include <gtest/gtest.h>

#include <initializer_list>

namespace testing_support {

// Success when every path (from the data folder's top, '/' between folders)
// exists in the built data folder; otherwise a failure naming the missing ones.
::testing::AssertionResult ShippedDataHas(std::initializer_list<const char*> paths);

}  // namespace testing_support
