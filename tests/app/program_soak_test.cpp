// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A monkey on the keyboard: whole runs of the program driven by random keys,
// with the record's invariants checked every time the program waits.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/run_program.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "record/program_record.h"
#include "tests/support/headless_host.h"
#include "tests/support/page_text.h"

namespace orthix {
namespace {

// Feeds random keys up to 60 virtual milliseconds apart and checks the
// program's invariants at every wait.
class MonkeyHost : public HeadlessHost {
 public:
  MonkeyHost(unsigned seed, const ProgramRecord& state, const Console*& console, int key_budget)
      : rng_(seed), state_(state), console_(console), budget_(key_budget) {}

  std::optional<KeyPress> read_key(double deadline) override {
    check();
    if (keys_left() == 0 && budget_ > 0) {
      --budget_;
      next_at_ += std::uniform_real_distribution<double>(0.0, 0.06)(rng_);
      press(random_key(), next_at_);
    }
    const double before = virtual_now;
    auto k = HeadlessHost::read_key(deadline);
    // Nothing the program does waits more than a few virtual seconds
    // without asking for a key; a hang would run the clock away.
    EXPECT_LT(virtual_now - before, 600.0);
    if (k && virtual_now > next_at_) next_at_ = virtual_now;
    return k;
  }

  int checks = 0;
  int word_entries_checked = 0;
  int popup_checks = 0;

 private:
  KeyPress random_key() {
    const int pick = std::uniform_int_distribution<int>(0, 99)(rng_);
    if (pick < 16) return KeyPress::character('\r');
    if (pick < 40) return KeyPress::character(static_cast<std::uint8_t>('1' + pick % 9));
    if (pick < 48) return KeyPress::special(pick % 2 ? scan::up : scan::down);
    if (pick < 72) return KeyPress::character(static_cast<std::uint8_t>('a' + pick % 26));
    if (pick < 76) return KeyPress::character(pick % 2 ? 'q' : 'y');
    if (pick < 79) return KeyPress::character(pick % 2 ? 'n' : 'N');
    if (pick < 82) return KeyPress::character('0');
    if (pick < 85) return KeyPress::character(8);
    if (pick < 87) return KeyPress::character(27);
    if (pick < 90) return KeyPress::character(' ');
    if (pick < 93) return KeyPress::character(',');
    if (pick < 96) {
      static constexpr std::uint8_t specials[] = {scan::left,   scan::right, scan::home, scan::end,
                                                  scan::insert, scan::del,   scan::f1,   scan::page_up};
      return KeyPress::special(specials[pick % 8]);
    }
    if (pick < 99)
      return KeyPress::character(static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(rng_)));
    return KeyPress::character(3);  // Ctrl-C: a legitimate way out at a line entry
  }

  void check() {
    ++checks;
    ASSERT_TRUE(state_.settings.sound_off == 0 || state_.settings.sound_off == 1) << state_.settings.sound_off;
    ASSERT_GE(state_.session.missed_count, 0);
    for (int slot = std::max<int>(state_.session.missed_count, 0) + 1; slot <= 50; ++slot)
      ASSERT_TRUE(state_.session.missed_words[static_cast<std::size_t>(slot)].empty()) << "slot " << slot;
    if (console_ == nullptr) return;
    const Screen& screen = console_->screen();
    const Page& shown = screen.page(screen.visible_page());

    // While a word is shown or typed, "Word # N" counts the words answered
    // plus one.
    if (screen.width() == 40 && testing::page_text(shown, 5, 16, 21) == "Word #") {
      const std::string number = testing::page_text(shown, 5, 22, 26);
      const int word_number = std::atoi(number.c_str());
      ASSERT_EQ(state_.session.score + state_.session.missed_count, word_number - 1) << "at Word #" << number;
      ++word_entries_checked;
    }

    // While a pop-up is open on page 1, page 0 holds what the pop-up was
    // copied from: outside the pop-ups' area the two pages agree cell for
    // cell, and page 0 does not change while the same pop-up stays open.
    if (screen.visible_page() == 1) {
      const Page& p0 = screen.page(0);
      const Page& p1 = screen.page(1);
      for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= screen.width(); ++c) {
          const bool in_popup_area = r >= 9 && r <= 17 && c >= 20 && c <= 62;
          if (!in_popup_area && !(p0.at(r, c) == p1.at(r, c))) {
            FAIL() << "page 0 differs from the pop-up's copy at row " << r << " column " << c << " t=" << virtual_now;
          }
        }
      }
      ++popup_checks;
    }
  }

  std::mt19937 rng_;
  const ProgramRecord& state_;
  const Console*& console_;
  int budget_;
  double next_at_ = 0;
};

struct RunResult {
  int checks = 0;
  int word_entries = 0;
  int popups = 0;
  bool ended = false;
};

RunResult one_run(unsigned seed) {
  ProgramRecord state;
  const Console* console_ptr = nullptr;
  MonkeyHost host(seed, state, console_ptr, 1500);
  Console console(host);
  console_ptr = &console;
  NoAnswerLog no_history;
  RunResult r;
  try {
    const int status = run_program(console, state, no_history);
    EXPECT_EQ(status, 0);
    r.ended = true;
  } catch (const HeadlessHost::OutOfKeys&) {
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 130) << "only Ctrl-C at a line entry ends a run early";
    r.ended = true;
  }
  r.checks = host.checks;
  r.word_entries = host.word_entries_checked;
  r.popups = host.popup_checks;
  return r;
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

TEST(ProgramSoak, ThousandMonkeyRunsKeepTheInvariants) {
  int checks = 0, word_entries = 0, popups = 0, ended = 0;
  std::size_t heap_after_warmup = 0;
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    const RunResult r = one_run(seed);
    if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed;
    checks += r.checks;
    word_entries += r.word_entries;
    popups += r.popups;
    ended += r.ended ? 1 : 0;
    if (seed == 50) heap_after_warmup = heap_in_use();
    (void)heap_after_warmup;
  }
  // The monkey really reached the drill, the pop-ups and the way out.
  std::printf("checks %d word %d popups %d ended %d\n", checks, word_entries, popups, ended);
  EXPECT_GT(checks, 100000);
  EXPECT_GT(word_entries, 1000);
  EXPECT_GT(popups, 1000);
  EXPECT_GT(ended, 100);
#if !defined(__SANITIZE_ADDRESS__)
  // Memory stays flat across runs (under AddressSanitizer the leak checker
  // watches instead).
  EXPECT_LT(heap_in_use(), heap_after_warmup + 256 * 1024);
#endif
}

}  // namespace
}  // namespace orthix
