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
    return reinterpret_cast<F>(symbol(name));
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

}  // namespace orthix
