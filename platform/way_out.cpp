// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The way out's deadline and its signal (see way_out.h).
#include "platform/way_out.h"

#include <utility>

namespace orthix {

WayOut::WayOut(Clock::time_point deadline, Signalled signalled)
    : deadline_(deadline), watch_(std::make_shared<Watch>(Watch{std::move(signalled), false})) {}

WayOut WayOut::within(Clock::duration from_now) { return {Clock::now() + from_now, nullptr}; }

WayOut WayOut::by(Clock::time_point at) const {
  WayOut earlier = *this;
  earlier.deadline_ = std::min(deadline_, at);
  return earlier;
}

bool WayOut::signalled() const {
  if (!watch_->seen && watch_->signalled) watch_->seen = watch_->signalled();
  return watch_->seen;
}

bool WayOut::over() const { return signalled() || Clock::now() >= deadline_; }

}  // namespace orthix
