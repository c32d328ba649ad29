#include "platform/common/SharedLibrary.h"

#include <dlfcn.h>

#include <cerrno>

#include "platform/common/Files.h"

namespace ravo {

SharedLibrary SharedLibrary::load(const std::string& path) {
  SharedLibrary library;
  library.handle_ = ::dlopen(nativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  // The dynamic linker reports no number of its own.
  if (!library) library.error_ = fileExists(path) ? ELIBBAD : ENOENT;
  return library;
}

SharedLibrary SharedLibrary::findLoaded(const std::string& name) {
  SharedLibrary library;
  library.handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
  return library;
}

void* SharedLibrary::resolve(const char* function) const {
  return handle_ ? ::dlsym(handle_, function) : nullptr;
}

std::string libraryFolder() {
  static const char kInThisLibrary = 0;
  Dl_info info{};
  return ::dladdr(&kInThisLibrary, &info) != 0 ? joinPath(folderOf(info.dli_fname), "") : programFolder();
}

}  // namespace ravo
