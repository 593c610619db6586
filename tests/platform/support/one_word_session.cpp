// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// From the title to the first pass of a one-word session (see one_word_session.h).
#include "tests/platform/support/one_word_session.h"

#include <gtest/gtest.h>

#include "tests/platform/support/screen_look.h"

namespace orthix::testing {

void begin_one_word_session(PtyTerminal& t) {
  ASSERT_TRUE(shows_screen(t, {{23, 2, " Press Any Key. . . ", kLightRed, kBlack}}));
  t.send(" ");
  ASSERT_TRUE(shows_screen(t, {{3, 30, " O-r-t-h-i - X  1.2 ", kYellow, kBlack}}));
  t.send("1\r");
  ASSERT_TRUE(shows_screen(t, {{12, 15, "How many words do you want to do? (1 - 100): ", kWhite, kBlue}}));
  t.send("1\r");
}

}  // namespace orthix::testing
