// Loaded into a program with LD_PRELOAD, this answers as FAT, exFAT and many network shares do: no file
// without a name, no second name for a file, no rename that refuses to replace, no modes and no syncs. With
// MISSING_PROC set, /proc is missing too, as in some containers. With FAILING_RENAME=NAME, a rename onto a
// path that holds NAME fails, as when a stick is pulled. With HELD_RENAME=NAME and RENAME_HOLD=FILE, a
// rename onto a path that holds NAME first makes FILE and waits until it is gone, so that another program
// can run in the middle of the renames.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));  // NOLINT
}

bool isTemporaryFile(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

bool isInProc(const char* path) {
  constexpr const char* kProc = "/proc/";
  return ::getenv("MISSING_PROC") != nullptr && std::strncmp(path, kProc, std::strlen(kProc)) == 0;
}

mode_t modeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || isTemporaryFile(flags) ? va_arg(arguments, mode_t) : 0;  // NOLINT
}

/// Makes the file and waits, at most half a minute, until someone removes it.
void holdUntilRemoved(const char* file) {
  ::close(next<int (*)(const char*, int, ...)>("open")(file, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  constexpr timespec kPause{0, 10'000'000};
  struct stat status {};
  for (int pause = 0; pause < 3000 && ::stat(file, &status) == 0; ++pause) ::nanosleep(&kPause, nullptr);
}

int refuse(int error) {
  errno = error;
  return -1;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {  // NOLINT
  va_list arguments;                          // NOLINT
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  if (isTemporaryFile(flags)) return refuse(EOPNOTSUPP);
  return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int link(const char* /*from*/, const char* /*to*/) { return refuse(EPERM); }

int linkat(int /*fromFolder*/, const char* /*from*/, int /*toFolder*/, const char* /*to*/, int /*flags*/) {
  return refuse(EPERM);
}

int renameat2(int /*fromFolder*/, const char* /*from*/, int /*toFolder*/, const char* /*to*/,
              unsigned /*flags*/) {
  return refuse(EINVAL);
}

int rename(const char* from, const char* to) {
  const char* failing = ::getenv("FAILING_RENAME");
  if (failing != nullptr && std::strstr(to, failing) != nullptr) return refuse(EIO);
  const char* held = ::getenv("HELD_RENAME");
  const char* hold = ::getenv("RENAME_HOLD");
  if (held != nullptr && hold != nullptr && std::strstr(to, held) != nullptr) holdUntilRemoved(hold);
  return next<int (*)(const char*, const char*)>("rename")(from, to);
}

int fchmod(int /*descriptor*/, mode_t /*mode*/) { return refuse(EPERM); }

int fsync(int /*descriptor*/) { return refuse(EINVAL); }

int sync_file_range(int /*descriptor*/, off_t /*offset*/, off_t /*count*/, unsigned /*flags*/) {
  return refuse(ENOSYS);
}

int access(const char* path, int mode) {
  if (isInProc(path)) return refuse(ENOENT);
  return next<int (*)(const char*, int)>("access")(path, mode);
}

}  // extern "C"
