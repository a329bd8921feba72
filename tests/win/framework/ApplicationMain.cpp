#include "tests/win/framework/TestApplication.h"

// Installed before any test runs (gtest_main calls RUN_ALL_TESTS after static initialisation).
static ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new TestApplicationEnvironment);
