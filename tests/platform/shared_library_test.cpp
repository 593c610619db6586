// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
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
  // Each pair gives the address of a function pointer and the name to look up, so the pointers are
  // filled in place; the result is true only when both names are found, and the calls below rely
  // on that.
  ASSERT_TRUE(math->entries(std::pair{&cosine, "cos"}, std::pair{&square_root, "sqrt"}));
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_DOUBLE_EQ(square_root(16.0), 4.0);
}

TEST(SharedLibrary, AMissingLibraryOrEntryPointIsReportedNotFatal) {
  EXPECT_EQ(SharedLibrary::open("libnot-there-at-all.so.9"), nullptr);
  // The message is read before anything else fails: by the end of this test last_error() holds the
  // missing entry point's text instead.
  EXPECT_NE(SharedLibrary::last_error().find("libnot-there-at-all.so.9"), std::string::npos);

  const auto math = SharedLibrary::open("libm.so.6");
  ASSERT_NE(math, nullptr);
  double (*cosine)(double) = nullptr;
  int (*missing)(void) = nullptr;
  // One absent name is enough for false, even though "cos" is in the library.
  EXPECT_FALSE(math->entries(std::pair{&cosine, "cos"}, std::pair{&missing, "no_such_entry_point"}));
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(SharedLibrary::last_error(), "missing entry point no_such_entry_point");
}

// Tables of entry points as the backends declare them: each entry named once.
struct Maths : EntryPoints {
  // The base is constructed before the members, so it has the library name by the time each entry
  // registers through *this.
  Maths() : EntryPoints("libm.so.6") {}
  EntryPoint<double (*)(double)> cosine{*this, "cos"};
  EntryPoint<double (*)(double)> square_root{*this, "sqrt"};
};

struct MathsAndMore : EntryPoints {
  MathsAndMore() : EntryPoints("libm.so.6") {}
  EntryPoint<double (*)(double)> cosine{*this, "cos"};
  // Members are initialised in declaration order, so this entry, not also_missing, supplies the
  // reason expected in problem().
  EntryPoint<int (*)()> missing{*this, "no_such_entry_point"};
  EntryPoint<int (*)()> also_missing{*this, "nor_this_one"};
};

struct NotThere : EntryPoints {
  NotThere() : EntryPoints("libnot-there-at-all.so.9") {}
  EntryPoint<int (*)()> anything{*this, "anything"};
};

TEST(EntryPoints, ATableOfALibraryThatIsThereIsCompleteAndCalledAsItsFunctions) {
  const Maths& maths = entry_points_once<Maths>();
  ASSERT_TRUE(maths.complete()) << maths.problem();
  EXPECT_TRUE(maths.problem().empty());
  EXPECT_DOUBLE_EQ(maths.cosine(0.0), 1.0);
  EXPECT_DOUBLE_EQ(maths.square_root(16.0), 4.0);
  // Comparing addresses shows that a second request returns the same object, not an equal copy.
  EXPECT_EQ(&entry_points_once<Maths>(), &maths) << "made once for the run";
}

TEST(EntryPoints, AMissingEntryOrLibraryLeavesTheTableIncompleteWithTheFirstReason) {
  const MathsAndMore& more = entry_points_once<MathsAndMore>();
  // found() speaks for the library alone, complete() for its entries as well, so here they differ.
  EXPECT_TRUE(more.found());
  EXPECT_FALSE(more.complete());
  EXPECT_EQ(more.problem(), "missing entry point no_such_entry_point");
  EXPECT_DOUBLE_EQ(more.cosine(0.0), 1.0) << "the entries that are there are found all the same";

  const NotThere& absent = entry_points_once<NotThere>();
  EXPECT_FALSE(absent.found());
  EXPECT_FALSE(absent.complete());
  // With no library the reason names the library file.
  EXPECT_NE(absent.problem().find("libnot-there-at-all.so.9"), std::string::npos) << absent.problem();
}

}  // namespace
}  // namespace orthix
