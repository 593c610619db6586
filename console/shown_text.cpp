// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Outside text made safe to print (see shown_text.h).
#include "console/shown_text.h"

#include <cstdio>
#include <vector>

#include "console/utf8.h"

namespace orthix {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// Characters a terminal acts on, or that reorder or break the line.
bool acted_on(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C ||
         c == 0xFEFF;
}

std::string escaped(std::string_view bytes) {
  std::string out;
  for (const char b : bytes) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(b)));
    out += hex;
  }
  return out;
}

// The text as pieces that are each shown as one unit: a character, or the
// escape of one.
std::vector<std::string> pieces_of(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t i = 0;
  while (i < text.size()) {
    const Utf8Sequence s = decode_utf8(text.substr(i));
    if (s.status == Utf8Sequence::Status::complete && !acted_on(s.character)) {
      pieces.emplace_back(text.substr(i, s.length));
      i += s.length;
    } else if (s.status == Utf8Sequence::Status::complete) {
      pieces.push_back(escaped(text.substr(i, s.length)));
      i += s.length;
    } else {
      pieces.push_back(escaped(text.substr(i, 1)));
      ++i;
    }
  }
  return pieces;
}

// Characters a piece shows as: one, or an escape's four for each byte.
std::size_t width(const std::string& piece) { return piece.front() == '\\' && piece.size() >= 4 ? piece.size() : 1; }

}  // namespace

std::string shown_text(std::string_view outside, std::size_t longest) {
  const std::vector<std::string> pieces = pieces_of(outside);
  std::size_t total = 0;
  for (const std::string& p : pieces) total += width(p);
  std::string out;
  if (total <= longest) {
    for (const std::string& p : pieces) out += p;
    return out;
  }
  // The beginning and the end, the ellipsis between: a file name's folder
  // and its last part both stay in view.
  const std::size_t room = longest > 1 ? longest - 1 : 0;
  const std::size_t head_room = room / 2;
  std::size_t head = 0;
  std::size_t used = 0;
  while (head < pieces.size() && used + width(pieces[head]) <= head_room) used += width(pieces[head++]);
  std::size_t tail = pieces.size();
  while (tail > head && used + width(pieces[tail - 1]) <= room) used += width(pieces[--tail]);
  for (std::size_t k = 0; k < head; ++k) out += pieces[k];
  out += kEllipsis;
  for (std::size_t k = tail; k < pieces.size(); ++k) out += pieces[k];
  return out;
}

std::string shown_line(std::string_view line) {
  const bool ended = !line.empty() && line.back() == '\n';
  if (ended) line.remove_suffix(1);
  return shown_text(line, kUnshortened) + (ended ? "\n" : "");
}

}  // namespace orthix
