// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The program's whole record, split by how long each part lives: the word
// source and whether the words are heard for the whole run, the settings and
// the last session's record until the next start over; the settings every
// start over begins with (the command line's --speed and --sound).
#pragma once

#include "record/session_record.h"
#include "record/settings.h"
#include "record/spoken_words.h"
#include "record/word_source.h"

namespace orthix {

struct ProgramRecord {
  Settings settings;
  SessionRecord session;
  WordSource words;
  SpokenWords spoken = SpokenWords::off;
  Settings starting{.speed = kDefaultSpeed, .sound_off = 0};
};

}  // namespace orthix
