// Opening a library at first need: a real one and its entry points, a missing
// library, a missing entry point.
#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orthix {
namespace {

TEST(SharedLibrary, FindsTheEntryPointsOfALibraryThatIsThere) {
  const auto math = SharedLibrary::open("libm.so.6");
  ASSERT_NE(math, nullptr) << SharedLibrary::last_error();
  double (*cosine)(double) = nullptr;
  double (*square_root)(double) = nullptr;
  ASSERT_TRUE(math->entries(std::pair{&cosine, "cos"}, std::pair{&square_root, "sqrt"}));
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_DOUBLE_EQ(square_root(16.0), 4.0);
}

TEST(SharedLibrary, AMissingLibraryOrEntryPointIsReportedNotFatal) {
  EXPECT_EQ(SharedLibrary::open("libnot-there-at-all.so.9"), nullptr);
  EXPECT_NE(SharedLibrary::last_error().find("libnot-there-at-all.so.9"), std::string::npos);

  const auto math = SharedLibrary::open("libm.so.6");
  ASSERT_NE(math, nullptr);
  double (*cosine)(double) = nullptr;
  int (*missing)(void) = nullptr;
  EXPECT_FALSE(math->entries(std::pair{&cosine, "cos"}, std::pair{&missing, "no_such_entry_point"}));
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(SharedLibrary::last_error(), "missing entry point no_such_entry_point");
}

}  // namespace
}  // namespace orthix
