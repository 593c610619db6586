// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history's connection as the files beside sqlite_history.cpp use it:
// statements prepared, values bound in order, rows stepped through. Only
// sqlite_history.cpp holds SQLite itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orthix {

class SqlQuery {
 public:
  virtual ~SqlQuery() = default;
  virtual void bind(int n, std::int64_t value) = 0;
  virtual void bind(int n, const std::string& text) = 0;
  // The next row; false at the end or on an error (then failed() says so).
  virtual bool next_row() = 0;
  virtual bool failed() const = 0;
  // Back to before the first row, the values kept bound.
  virtual void rewind() = 0;
  virtual std::int64_t integer(int column) const = 0;
  // Valid until the next step.
  virtual std::string_view text(int column) const = 0;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Nothing when the statement cannot be prepared (see problem()).
  virtual std::unique_ptr<SqlQuery> query(const char* sql) = 0;
  virtual bool run(const char* sql) = 0;
  // The file and SQLite's message for the last failure.
  virtual std::string problem() const = 0;
};

// Runs `sql` with `values` bound in order to its end: whether it did.
template <typename... Values>
bool run_with(SqlConnection& db, const char* sql, const Values&... values) {
  const std::unique_ptr<SqlQuery> q = db.query(sql);
  if (!q) return false;
  int n = 0;
  (q->bind(++n, values), ...);
  while (q->next_row()) {
  }
  return !q->failed();
}

}  // namespace orthix
