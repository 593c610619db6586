// Where the history lives: $XDG_STATE_HOME/orthix/history.sqlite, or
// ~/.local/state/orthix/history.sqlite when that is not set.
#pragma once

#include <string>

namespace orthix {

// Empty when neither XDG_STATE_HOME nor a home folder is known.
std::string history_path();

// The history's folder and the state folders above it, each made with mode
// 0700 where missing. The reason when it cannot be made.
std::string make_history_folder(const std::string& history_file);

}  // namespace orthix
