// The program's whole record, split by how long each part lives: the word
// source for the whole run, the settings and the last session's record until
// the next start over.
#pragma once

#include "record/session_record.h"
#include "record/settings.h"
#include "record/word_source.h"

namespace orthix {

struct ProgramRecord {
  Settings settings;
  SessionRecord session;
  WordSource words;
};

}  // namespace orthix
