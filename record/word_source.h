// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where a run's words come from: the built-in list, or the user's own list
// (a word file) with the shuffled round that is being asked. Lives for the
// whole run, so a round goes on from one session to the next.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "record/word_list.h"

namespace orthix {

struct OwnWordList {
  std::string name;                      // the file as the user named it
  std::vector<std::string> words;        // code-page-437 texts, as written
  std::vector<std::size_t> round;        // this round's order, indices into words
  std::size_t next = 0;                  // the next place in round; at its end a new round starts
  std::string hash;                      // of the file's bytes, so the history knows an edited list
  std::string path{};                    // the file's absolute path, "" for a list not read from a file
  std::vector<std::string> sentences{};  // UTF-8, one for each of words, "" where a word has none
  std::string language{};                // the list's language ("fr", "en_GB"), "" when not known
  std::string title{};                   // the list's own title (a KVTML file's), "" when it has none
};

struct WordSource {
  WordList built_in;
  std::optional<OwnWordList> own;
  // --capitals: an answer to an own list's word is right only with the
  // capitals the list writes. The built-in list is judged as ever.
  bool capitals_count = false;
};

}  // namespace orthix
