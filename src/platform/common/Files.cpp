#include "platform/common/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kLargestFile = std::size_t{1} << 29;

class FileDescriptor {
 public:
  FileDescriptor(const std::string& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }

  bool write(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t written = ::write(descriptor_, content.data(), content.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

 private:
  int descriptor_;
};

class TempFolder {
 public:
  TempFolder() {
    std::error_code error;
    for (const fs::path& parent : {fs::temp_directory_path(error), fs::path("/tmp")}) {
      std::string name = (parent / "ravo-XXXXXX").string();
      if (parent.empty() || !::mkdtemp(name.data())) continue;
      path_ = name + '/';
      return;
    }
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty() && ::getpid() == owner_) fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  /// Without a folder of our own, a path below which nothing can be written.
  std::string path() const { return path_.empty() ? "/dev/null/" : path_; }

 private:
  std::string path_;
  pid_t owner_ = ::getpid();
};

Status cannotRead(std::string_view path, int error = errno) {
  return Status::failure(
      formatText(tr("%s kann nicht gelesen werden: %s"), path, std::generic_category().message(error)));
}

Status cannotWrite(std::string_view path, int error = errno) {
  return Status::failure(
      formatText(tr("%s kann nicht geschrieben werden: %s"), path, std::generic_category().message(error)));
}

fs::file_type typeOf(const fs::path& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type();
}

std::vector<std::string> listEntries(std::string_view folder, fs::file_type type) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator entry(nativePath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    if (typeOf(entry->path()) == type) paths.push_back(entry->path().string());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

std::string nativePath(std::string_view path) { return replaceAll(path, "\\", "/"); }

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string path = nativePath(folder);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path + nativePath(name);
}

std::string fileNameOf(std::string_view path) { return fs::path(nativePath(path)).filename().string(); }

std::string folderOf(std::string_view path) { return fs::path(nativePath(path)).parent_path().string(); }

bool isPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string safeFileName(std::string_view text) {
  constexpr std::size_t kLongestName = 50;  // characters of up to four bytes; leaves room for an ending
  std::string name(firstCharacters(text, kLongestName));
  const auto forbidden = [](char character) {
    return static_cast<unsigned char>(character) < ' ' || contains("/\\:*?\"<>|", {&character, 1});
  };
  std::ranges::replace_if(name, forbidden, '_');
  return isPlainFileName(name) ? name : "_";
}

bool fileExists(std::string_view path) { return typeOf(nativePath(path)) == fs::file_type::regular; }

bool pathExists(std::string_view path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(nativePath(path), ignored));
}

bool isSameFile(std::string_view a, std::string_view b) {
  std::error_code ignored;
  return fs::equivalent(nativePath(a), nativePath(b), ignored);
}

std::vector<std::string> listFiles(std::string_view folder) {
  return listEntries(folder, fs::file_type::regular);
}

std::vector<std::string> listFolders(std::string_view folder) {
  return listEntries(folder, fs::file_type::directory);
}

Status readFile(std::string_view path, std::string& content) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; reading a device may never end.
  const FileDescriptor file(nativePath(path), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file) return cannotRead(path);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return cannotRead(path);
  if (S_ISDIR(status.st_mode)) return cannotRead(path, EISDIR);
  if (!S_ISREG(status.st_mode)) {
    return Status::failure(formatText(tr("%s kann nicht gelesen werden: keine gewöhnliche Datei"), path));
  }
  std::string whole;
  std::array<char, 1 << 16> block;
  while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return cannotRead(path);
    if (count > 0) whole.append(block.data(), static_cast<std::size_t>(count));
    if (whole.size() > kLargestFile) return cannotRead(path, EFBIG);
  }
  content = std::move(whole);
  return {};
}

Status writeFile(std::string_view path, std::string_view content) {
  const FileDescriptor file(nativePath(path), O_WRONLY | O_CREAT | O_TRUNC);
  if (file && file.write(content)) return {};
  Status failure = cannotWrite(path);
  // A file that could not even be opened is not ours to remove.
  if (file) removeFile(path);
  return failure;
}

Status writeNewFile(std::string_view path, std::string_view content) {
  const FileDescriptor file(nativePath(path), O_WRONLY | O_CREAT | O_EXCL);
  if (file && file.write(content)) return {};
  Status failure = cannotWrite(path);
  if (file) removeFile(path);
  return failure;
}

Status replaceFileSafely(std::string_view path, std::string_view content) {
  // Renaming over a symbolic link would cut it and leave the real file behind.
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(nativePath(path), error), error);
  if (error) return cannotWrite(path, error.value());
  const std::string target = resolved.string();
  const std::string fresh = formatText("%s.%d.tmp", target, ::getpid());

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return cannotWrite(path, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
  if (replacing && ::access(target.c_str(), W_OK) != 0) return cannotWrite(path);

  ::unlink(fresh.c_str());
  const FileDescriptor file(fresh, O_WRONLY | O_CREAT | O_EXCL);
  if (file && replacing) ::fchmod(file.get(), old.st_mode);
  if (!file || !file.write(content) || ::fsync(file.get()) != 0 ||
      ::rename(fresh.c_str(), target.c_str()) != 0) {
    Status failure = cannotWrite(path);
    ::unlink(fresh.c_str());
    return failure;
  }
  if (const FileDescriptor folder{resolved.parent_path().string(), O_RDONLY}) ::fsync(folder.get());
  return {};
}

Status createFolders(std::string_view path) {
  std::error_code error;
  fs::create_directories(nativePath(path), error);
  return error ? cannotWrite(path, error.value()) : Status();
}

bool removeFile(std::string_view path) { return fileExists(path) && ::unlink(nativePath(path).c_str()) == 0; }

std::string tempFolder() {
  static const TempFolder folder;
  return folder.path();
}

std::string programFolder() {
  static const std::string folder = [] {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().string() + '/';
  }();
  return folder;
}

std::string dataFolder() {
  if (const char* chosen = std::getenv("RAVO_DATA"); chosen && *chosen) return joinPath(chosen, "");
  return fs::path(programFolder() + "../share/ravo/").lexically_normal().string();
}

}  // namespace ravo
