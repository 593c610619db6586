// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A shared library opened at first need (dlopen) rather than linked: until a
// backend asks for it, the program maps none of it. A library that is missing,
// or lacks an entry point, is reported as not there; the caller then runs
// without the device, never crashes.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace orthix {

class SharedLibrary {
 public:
  // The library by its run-time soname ("libasound.so.2"); nullptr when it
  // cannot be loaded (the reason is in last_error()).
  static std::unique_ptr<SharedLibrary> open(const std::string& soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The entry point as a function pointer of type F, or nullptr.
  template <typename F>
  F entry(const char* name) const {
    // A symbol's address is an object pointer to dlsym; POSIX makes it the function's.
    return reinterpret_cast<F>(symbol(name));  // NOLINT(performance-no-int-to-ptr): see above
  }
  // Fills every pointer with its entry point; false when any is missing.
  template <typename... F>
  bool entries(std::pair<F*, const char*>... wanted) const {
    return (((*wanted.first = entry<F>(wanted.second)) != nullptr) && ...);
  }

  static const std::string& last_error();

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* symbol(const char* name) const;
  void* handle_;
};

// The table of a library's entry points that a backend uses, each entry named
// once, where it is declared:
//
//   struct Alsa : EntryPoints {
//     Alsa() : EntryPoints("libasound.so.2") {}
//     EntryPoint<decltype(&snd_pcm_open)> pcm_open{*this, "snd_pcm_open"};
//   };
//
// The library is opened as the table is made and each entry looked up as it
// is made; the table keeps the library open for as long as it lasts.
class EntryPoints {
 public:
  explicit EntryPoints(const std::string& soname);
  EntryPoints(const EntryPoints&) = delete;
  EntryPoints& operator=(const EntryPoints&) = delete;

  // Whether the library was opened.
  bool found() const { return library_ != nullptr; }
  // Whether it was opened and has every entry of the table.
  bool complete() const { return found() && problem_.empty(); }
  // Why the table is not complete: the loader's reason, or the first entry
  // point missing; empty when complete.
  const std::string& problem() const { return problem_; }

  // The entry point; nullptr (and the problem noted) when the library or the
  // entry is missing.
  template <typename F>
  F find(const char* name) {
    F function = library_ ? library_->entry<F>(name) : nullptr;
    if (function == nullptr) note_missing();
    return function;
  }

 protected:
  ~EntryPoints();

 private:
  void note_missing();

  std::unique_ptr<SharedLibrary> library_;
  std::string problem_;
};

// One entry of a table, called as the function itself (F is its pointer type).
template <typename F>
class EntryPoint {
 public:
  EntryPoint(EntryPoints& table, const char* name) : function_(table.find<F>(name)) {}
  // Called through this conversion, the arguments meet the function's own
  // parameter types as in a direct call.
  operator F() const { return function_; }

 private:
  F function_;
};

// The table of type Table, made at the first call from any thread and kept for
// the rest of the run (a thread that was let go may still be inside the
// library at the way out).
template <typename Table>
const Table& entry_points_once() {
  static const Table* const kTable = new Table();
  return *kTable;
}

}  // namespace orthix
