#pragma once

#include <string>

namespace ravo {

/// A shared library that is loaded at run time and then stays loaded; null when loading failed.
class SharedLibrary {
 public:
  SharedLibrary() = default;
  /// A bare file name is looked for where the system looks.
  static SharedLibrary load(const std::string& path);
  /// The library of that file name, if the process has it already.
  static SharedLibrary findLoaded(const std::string& name);

  explicit operator bool() const { return handle_ != nullptr; }
  /// The system's error number for a failed load().
  int error() const { return error_; }
  /// Null when the library has no such function.
  void* resolve(const char* function) const;

 private:
  void* handle_ = nullptr;
  int error_ = 0;
};

/// Where the platform's libraries and the modules lie. Ends with a separator.
std::string libraryFolder();

}  // namespace ravo
