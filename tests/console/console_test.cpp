// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The console's key reads, timed waits, counted pauses and speaker timing on
// virtual time.
#include "console/console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/page_text.h"

#include "tests/support/headless_host.h"

namespace orthix {
namespace {

using testing::kTick;

// Each test gets a fresh host with its clock at 0. The console works on the host by reference, so
// host must be declared first: it is then built before the console and destroyed after it.
struct ConsoleTest : ::testing::Test {
  HeadlessHost host;
  Console console{host};
};

TEST_F(ConsoleTest, WaitKeyAndPollKeyKeys) {
  host.press_scan(scan::up);
  host.press_code('a');
  host.press_scan(scan::down);
  EXPECT_EQ(console.wait_key(), KeyPress::special(scan::up));
  EXPECT_EQ(console.poll_key(), KeyPress::character('a'));
  EXPECT_EQ(console.poll_key(), KeyPress::special(80));
  EXPECT_EQ(console.poll_key(), std::nullopt);
}

// The wait presents the screen before it blocks, so text just written is on view, and virtual time
// jumps straight to the key's arrival at 5.0 s.
TEST_F(ConsoleTest, WaitKeyShowsThePictureAndWaitsForTheKey) {
  console.locate(3, 3);
  console.write_text("hi");
  host.press_code('x', 5.0);
  EXPECT_EQ(console.wait_key(), KeyPress::character('x'));
  EXPECT_DOUBLE_EQ(host.virtual_now, 5.0);
  ASSERT_GE(host.presents, 1);
  EXPECT_EQ(host.last_picture.cell(3, 3).code, 'h');
}

// A poll loop whose passes change the picture rests 10 ms a poll.
TEST_F(ConsoleTest, PollRestsBrieflyWhileThePictureChanges) {
  host.press_code('k', 1.0);
  int polls = 0;
  for (;;) {
    console.locate(1, 1);
    // Writing a new number on each pass keeps the picture changing. With 10 ms rests, the key at
    // 1.0 s comes after about 100 polls; rests of a quarter second would give about 4.
    console.write_text(std::to_string(polls));
    if (console.poll_key()) break;
    ++polls;
  }
  EXPECT_GE(polls, 90);
  EXPECT_LE(polls, 100) << "each empty poll rests about 10 ms";
}

// A poll that finds no key while the picture is the one the previous empty
// poll showed rests until the next blink phase (each quarter second) or a
// key; the first empty poll after a key rests 10 ms again.
TEST_F(ConsoleTest, PollRestsUntilTheNextBlinkPhaseWhileThePictureStays) {
  host.press_code('k', 0.3);
  host.press_code('m', 1.0);
  std::vector<double> empty_polls_end;
  std::vector<std::pair<char, double>> keys;
  while (keys.size() < 2) {
    if (const std::optional<KeyPress> k = console.poll_key()) {
      keys.emplace_back(static_cast<char>(k->code), host.virtual_now);
    } else {
      empty_polls_end.push_back(host.virtual_now);
    }
  }
  // The first empty poll rests to 0.01 and the next to the blink phase at 0.25. The one after is
  // cut short by the key at 0.3 and so is not listed. Then the short rest returns, ending at 0.31,
  // followed by the phases at 0.5 and 0.75; the poll begun at 0.75 ends with the key at 1.0.
  const std::vector<double> expected = {0.01, 0.25, 0.31, 0.5, 0.75};
  ASSERT_EQ(empty_polls_end.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(empty_polls_end[i], expected[i], 1e-9) << i;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].first, 'k');
  EXPECT_NEAR(keys[0].second, 0.3, 1e-9) << "a key ends the rest at once";
  EXPECT_EQ(keys[1].first, 'm');
  EXPECT_NEAR(keys[1].second, 1.0, 1e-9);
}

// A host whose own picture changes at other moments (a window's blink at the
// VGA's 16 frames of 70) has the unchanged poll rest until each of them.
TEST(ConsolePoll, RestsUntilTheHostsOwnNextChange) {
  struct OwnBlinkHost : HeadlessHost {
    // Gives the next multiple of 16/70 s after now. The + 1 keeps the answer ahead of now, since a
    // change at the present moment would leave the poll no time to rest.
    double next_own_change(double now) override { return (std::floor(now / (16.0 / 70)) + 1) * (16.0 / 70); }
  };
  OwnBlinkHost host;
  Console console{host};
  host.press_code('k', 0.8);
  std::vector<double> empty_polls_end;
  while (!console.poll_key()) empty_polls_end.push_back(host.virtual_now);
  // After the usual 10 ms rest, the polls end at about 0.229, 0.457 and 0.686 s. The next change
  // would be at about 0.914 s, so the key at 0.8 s comes first.
  const std::vector<double> expected = {0.01, 16.0 / 70, 32.0 / 70, 48.0 / 70};
  ASSERT_EQ(empty_polls_end.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(empty_polls_end[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(host.virtual_now, 0.8, 1e-9);
}

TEST_F(ConsoleTest, SleepSecondsLastsItsTicks) {
  struct Case {
    int n;
    int ticks;
  };
  // The tick counts are n times 18.2, rounded to the nearest whole tick: 3 s is 54.6 and gives 55,
  // while 7 s is 127.4 and gives 127. Cutting off the fraction would fail for 3 and 4.
  for (const Case c : {Case{1, 18}, Case{2, 36}, Case{3, 55}, Case{4, 73}, Case{5, 91}, Case{7, 127}}) {
    const double start = host.virtual_now;
    console.sleep_seconds(c.n);
    EXPECT_NEAR(host.virtual_now - start, c.ticks * kTick, 1e-9) << c.n;
  }
}

TEST_F(ConsoleTest, SleepEndsAtAKeyThatStaysQueued) {
  host.press_code('z', 10 * kTick);
  // The full sleep would be 55 ticks, but the key arriving at tick 10 ends it. The sleep does not
  // consume the key, so the wait_key below still gets it.
  console.sleep_seconds(3);
  EXPECT_NEAR(host.virtual_now, 10 * kTick, 1e-9);
  EXPECT_EQ(console.wait_key(), KeyPress::character('z'));
}

TEST_F(ConsoleTest, KeyAlreadyWaitingDoesNotShortenTheSleep) {
  host.press_code('q');
  // This 4 ms pause lets the console take the key into its buffer before the sleep starts. A sleep
  // ends early for a key that arrives during it, not for one already queued.
  console.count_steps(1000);  // the key arrives while the program is busy
  const double start = host.virtual_now;
  console.sleep_seconds(2);
  EXPECT_NEAR(host.virtual_now - start, 36 * kTick, 1e-9);
  EXPECT_EQ(console.wait_key(), KeyPress::character('q'));
}

TEST_F(ConsoleTest, CountedPauseLastsFourMicrosecondsAStepAndKeepsKeys) {
  host.press_code('a', 0.5);
  host.press_code('b', 0.6);
  // 250,000 steps of 4 microseconds make 1.0 s. Unlike a sleep, the pause runs on past the keys at
  // 0.5 and 0.6 s, which stay queued in their order.
  console.count_steps(250000);
  EXPECT_NEAR(host.virtual_now, 1.0, 1e-9);
  console.count_steps(25000);
  EXPECT_NEAR(host.virtual_now, 1.1, 1e-9);
  EXPECT_EQ(console.keys().size(), 2u);
  EXPECT_EQ(console.wait_key(), KeyPress::character('a'));
  EXPECT_EQ(console.wait_key(), KeyPress::character('b'));
}

// A call returns when its own tone starts, not when it ends. The second therefore returns after 3
// ticks and the third after 3 + 4 = 7, leaving the speaker busy until tick 12.
TEST_F(ConsoleTest, TonesPlayBackToBackAndCallsWaitForTheToneBefore) {
  std::vector<double> returned;
  for (double ticks : {3.0, 4.0, 5.0}) {
    console.play_tone(440, ticks);
    returned.push_back(host.virtual_now);
  }
  EXPECT_NEAR(returned[0], 0, 1e-9);
  EXPECT_NEAR(returned[1], 3 * kTick, 1e-9);
  EXPECT_NEAR(returned[2], 7 * kTick, 1e-9);
  ASSERT_EQ(host.tones.size(), 3u);
  EXPECT_NEAR(host.tones[2].start, 7 * kTick, 1e-9);
  EXPECT_NEAR(host.tones[2].seconds, 5 * kTick, 1e-9);
  EXPECT_NEAR(console.speaker_free_at(), 12 * kTick, 1e-9) << "the last tone sounds on";
}

TEST_F(ConsoleTest, DrawingBetweenTonesDoesNotDelayTheNextOne) {
  console.play_tone(1503, 1);
  console.count_steps(2000);  // 8 ms of drawing while the tone sounds
  console.play_tone(752, 1);
  // The start is one tick, not one tick plus 8 ms: the next tone is timed from the end of the tone
  // before, and the drawing falls inside that tone.
  EXPECT_NEAR(host.tones[1].start, kTick, 1e-9);
}

TEST_F(ConsoleTest, BeepWaitsForEveryQueuedTone) {
  console.play_tone(150, 3);
  // Frequency 0 is a rest that occupies the speaker like a tone, so the bell rings after 3 + 5 = 8
  // ticks.
  console.play_tone(0, 5);
  console.beep();
  ASSERT_EQ(host.bells.size(), 1u);
  EXPECT_NEAR(host.bells[0], 8 * kTick, 1e-9);
}

TEST_F(ConsoleTest, SilenceFreesTheSpeakerAtOnce) {
  console.play_tone(85, 100);
  console.silence();
  EXPECT_EQ(host.silences, 1);
  console.play_tone(85, 1);
  // Without the silence this tone would have to wait 100 ticks for the first one to end.
  EXPECT_NEAR(host.tones[1].start, 0, 1e-9);
}

// Records the character the display showed at row 1, column 1 whenever a
// tone or the bell starts.
struct SoundWatchingHost : HeadlessHost {
  // Notes what is on view, then records the tone as the headless host does.
  struct WatchingSpeaker : Speaker {
    explicit WatchingSpeaker(SoundWatchingHost& watching) : host(watching) {}
    void start_tone(int frequency, double seconds) override {
      // The qualified call bypasses the virtual speaker(), which would return this same watcher
      // and recurse without end.
      host.HeadlessHost::speaker().start_tone(frequency, seconds);
      host.on_view_at_sound.push_back(host.shown);
    }
    void silence() override { host.HeadlessHost::speaker().silence(); }
    void drain() override {}
    SoundWatchingHost& host;
  };

  unsigned char shown = 0;
  std::vector<unsigned char> on_view_at_sound;
  // The host is still being constructed here, which is fine because the watcher's constructor just
  // stores the reference.
  WatchingSpeaker watching{*this};
  Speaker& speaker() override { return watching; }
  void present(const Picture& picture) override {
    HeadlessHost::present(picture);
    shown = picture.cell(1, 1).code;
  }
  void ring_bell() override {
    HeadlessHost::ring_bell();
    on_view_at_sound.push_back(shown);
  }
};

TEST(ConsoleSound, WhatWasDrawnIsOnViewWhenAToneOrTheBellStarts) {
  SoundWatchingHost host;
  Console console{host};
  console.locate(1, 1);
  console.write_text("a");
  console.play_tone(440, 2);  // the speaker is free: starts at once
  console.locate(1, 1);
  console.write_text("b");
  // The rest reaches start_tone too, so it adds an entry. By then "b" must have been presented,
  // although the first tone was still sounding when it was drawn.
  console.play_tone(0, 2);      // waits for the first tone
  // 100,000 steps last 0.4 s, longer than the two-tick tone and two-tick rest together, so the
  // bell finds the speaker free.
  console.count_steps(100000);  // the rest has ended
  console.locate(1, 1);
  console.write_text("c");
  console.beep();
  EXPECT_EQ(host.on_view_at_sound, (std::vector<unsigned char>{'a', 'b', 'c'}));
}

TEST_F(ConsoleTest, SecondsSinceMidnight) {
  host.clock_time = TimeOfDay{13, 45, 30, 25};
  // 13 × 3600 + 45 × 60 + 30 = 49,530, and the last field counts hundredths, so 25 adds 0.25.
  EXPECT_FLOAT_EQ(console.seconds_since_midnight(), 49530.25f);
}

TEST_F(ConsoleTest, FullTypeAheadBufferRefusesWithTheBell) {
  for (std::size_t i = 0; i < TypeAheadBuffer::kCapacity + 3; ++i) host.press_code('x');
  // One step is enough for the console to collect the keys that are due. The three beyond the
  // capacity are dropped, with one bell for each.
  console.count_steps(1);
  EXPECT_EQ(console.keys().size(), TypeAheadBuffer::kCapacity);
  EXPECT_EQ(host.bells.size(), 3u);
}

TEST_F(ConsoleTest, PrinterWritesReachTheHostAsOnePrintout) {
  host.status_byte = 223;
  EXPECT_EQ(console.printer_status(), 223);
  console.printer_channel().write_line("");
  console.printer_channel().tab_to(3);
  console.printer_channel().write_text("ab");
  console.printer_channel().write_number(-4);
  console.printer_channel().end_line();
  EXPECT_TRUE(console.printer_end_printout());
  ASSERT_EQ(host.printouts.size(), 1u);
  // tab_to(3) writes two blanks so that "ab" starts in column 3, and the number is followed by a
  // blank.
  EXPECT_EQ(host.printouts[0], "\r\n  ab-4 \r\n");
}

TEST_F(ConsoleTest, APrintoutReachesThePrinterOnlyWhenItEnds) {
  console.printer_channel().write_line("one");
  console.printer_channel().write_zoned("two");
  EXPECT_TRUE(host.printouts.empty());
  // A zoned write pads to a width of 14: "two" and 11 blanks.
  EXPECT_EQ(console.printer_channel().printout(), "one\r\ntwo" + std::string(11, ' '));
  EXPECT_TRUE(console.printer_end_printout());
  console.printer_channel().write_line("three");
  EXPECT_TRUE(console.printer_end_printout());
  // Ending a printout with nothing written still succeeds and hands the host an empty one, the ""
  // expected below.
  EXPECT_TRUE(console.printer_end_printout());
  EXPECT_EQ(host.printouts, (std::vector<std::string>{"one\r\ntwo" + std::string(11, ' '), "three\r\n", ""}));
  EXPECT_TRUE(console.printer_channel().printout().empty());
}

TEST_F(ConsoleTest, APrintoutThePrinterRefusesIsReportedAndNotKept) {
  // The host turns down one printout and accepts the next. The channel is emptied in both cases,
  // so "lost" cannot turn up in front of "kept".
  host.printouts_to_refuse = 1;
  console.printer_channel().write_line("lost");
  EXPECT_FALSE(console.printer_end_printout());
  EXPECT_EQ(host.refused_printouts, (std::vector<std::string>{"lost\r\n"}));
  EXPECT_TRUE(console.printer_channel().printout().empty()) << "the next printout starts afresh";
  console.printer_channel().write_line("kept");
  EXPECT_TRUE(console.printer_end_printout());
  EXPECT_EQ(host.printouts, (std::vector<std::string>{"kept\r\n"}));
}

TEST_F(ConsoleTest, EditingCursorOverridesWhatLocateSaid) {
  console.locate(5, 5, 0, 7, 0);
  // While an editing cursor is set, its shape and visibility win over the hidden cursor from
  // locate, even across a key read. Clearing it brings the hidden state back.
  console.set_editing_cursor(CursorShape{4, 7});
  host.press_code('a');
  console.wait_key();
  console.present();
  EXPECT_TRUE(host.last_picture.cursor_visible);
  EXPECT_EQ(host.last_picture.cursor_shape, (CursorShape{4, 7}));
  console.set_editing_cursor(std::nullopt);
  console.present();
  EXPECT_FALSE(host.last_picture.cursor_visible);
}

TEST_F(ConsoleTest, HeadlessHostStopsWhenTheScriptRunsOut) {
  EXPECT_THROW(console.wait_key(), HeadlessHost::OutOfKeys);
  // An empty poll returns instead of blocking, so the loop below would never end by itself. The
  // limit makes the host throw once it has idled for one virtual second.
  host.idle_limit = 1.0;
  EXPECT_THROW(
      {
        for (;;) console.poll_key();
      },
      HeadlessHost::OutOfKeys);
}

}  // namespace
}  // namespace orthix
