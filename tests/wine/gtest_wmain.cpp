// Wine test programs are Unicode programs (-municode), so the C runtime starts them at wmain; GoogleTest
// takes the wide arguments as they are.
#include <gtest/gtest.h>

int wmain(int argc, wchar_t** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
