#include "platform/common/SharedLibrary.h"

#include <dlfcn.h>
#include <link.h>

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

namespace {

/// The path of a loaded library whose file has that name; empty when there is none.
std::string findLoadedPath(const std::string& name) {
  struct Search {
    const std::string& name;
    std::string path;
  } search{name, {}};
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t /*size*/, void* data) {
        auto& wanted = *static_cast<Search*>(data);
        if (!info->dlpi_name || fileNameOf(info->dlpi_name) != wanted.name) return 0;
        wanted.path = info->dlpi_name;
        return 1;
      },
      &search);
  return search.path;
}

}  // namespace

SharedLibrary SharedLibrary::findLoaded(const std::string& name) {
  SharedLibrary library;
  library.handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
  // The linker knows a library by the name it has in its file, and otherwise only by the path it was loaded
  // from.
  if (!library && !name.empty() && fileNameOf(name) == name) {
    if (const std::string path = findLoadedPath(name); !path.empty())
      library.handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  }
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
