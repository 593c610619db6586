// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The whole program: the title, the start-over point, the main menu and its
// dispatch, and the way out through the closing notice.
#pragma once

#include "console/console.h"
#include "drill/drill.h"
#include "record/answer_log.h"
#include "record/program_record.h"

namespace orthix {

// Runs from the title screen to the closing notice with the run's drill,
// made on the record's word source; returns the exit status (0).
// ProgramExit thrown below passes through.
int run_program(Drill& drill, ProgramRecord& record);
// The same with the drill made here: the record's word source and spoken
// words, every judged answer handed to `log`.
int run_program(Console& console, ProgramRecord& record, AnswerLog& log);

// The settings and the session's record back to their reset values (speed 0,
// sound on, nothing counted); any tone still sounding is stopped. The word
// source keeps its place.
void reset_program_state(Console& console, ProgramRecord& record);

}  // namespace orthix
