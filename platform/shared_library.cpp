// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Opening a shared library at first need (see shared_library.h).
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace orthix {
namespace {

std::string& error_text() {
  static std::string text;
  return text;
}

}  // namespace

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& soname) {
  // RTLD_LOCAL keeps its symbols to itself; RTLD_NOW finds a broken library
  // here, not at a call in the middle of a session.
  void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    error_text() = why != nullptr ? why : soname + ": cannot be loaded";
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::symbol(const char* name) const {
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) error_text() = std::string("missing entry point ") + name;
  return address;
}

const std::string& SharedLibrary::last_error() { return error_text(); }

EntryPoints::EntryPoints(const std::string& soname) : library_(SharedLibrary::open(soname)) {
  if (!library_) problem_ = SharedLibrary::last_error();
}

EntryPoints::~EntryPoints() = default;

// The first problem is kept: the loader's reason, or the first entry missing.
void EntryPoints::note_missing() {
  if (problem_.empty()) problem_ = SharedLibrary::last_error();
}

}  // namespace orthix
