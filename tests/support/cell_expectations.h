// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One screen cell checked for its character and colours, not blinking: the
// check the cell-by-cell screen tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/cell.h"

namespace orthix::testing {

inline void expect_cell(const Cell& c, std::uint8_t code, int fg, int bg, const std::string& where) {
  EXPECT_EQ(c.code, code) << where;
  EXPECT_EQ(c.foreground(), fg) << where;
  EXPECT_EQ(c.background(), bg) << where;
  EXPECT_FALSE(c.blink()) << where;
}

}  // namespace orthix::testing
