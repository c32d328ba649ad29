#include "platform/common/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
/// Names a draft between its link into the folder and its rename; short, so that a target's name may be as
/// long as the system allows.
constexpr std::string_view kDraftPrefix = ".ravo-";
constexpr int kDraftNameLetters = 8;
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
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

enum class Placement { Replace, OnlyNew };

/// A file without a name in the folder of its target until its content is whole and synced: a write that is
/// cut off, also by a kill, leaves nothing behind. Where the file system cannot make a file without a name,
/// the draft has a short hidden name from the start.
class Draft {
 public:
  explicit Draft(fs::path folder) : folder_(folder.empty() ? fs::path(".") : std::move(folder)) {
    descriptor_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
      nameFree([&](const std::string& name) {
        descriptor_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        return descriptor_ >= 0;
      });
    }
  }
  ~Draft() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }

  bool fill(std::string_view content, const struct stat* former) const {
    if (former && ::fchmod(descriptor_, former->st_mode & 07777) != 0) return false;
    while (!content.empty()) {
      const ssize_t written = ::write(descriptor_, content.data(), content.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor_) == 0;
  }

  /// Gives the draft the target's name; errno says why not.
  bool publish(const std::string& target, Placement placement) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    const auto linkTo = [&](const std::string& name) {
      return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (name_.empty()) {
      if (placement == Placement::OnlyNew) return linkTo(target);
      if (!nameFree(linkTo)) return false;
    }
    const bool placed = placement == Placement::Replace ? ::rename(name_.c_str(), target.c_str()) == 0
                                                        : ::link(name_.c_str(), target.c_str()) == 0;
    if (placed && placement == Placement::Replace) name_.clear();
    return placed;
  }

 private:
  /// Tries short random names in the folder until `take` succeeds with one that is not yet used.
  template <class Take>
  bool nameFree(Take take) {
    static std::mt19937 random{std::random_device()()};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      std::string name(kDraftPrefix);
      for (int letter = 0; letter < kDraftNameLetters; ++letter)
        name += kDraftLetters[random() % kDraftLetters.size()];
      const std::string path = (folder_ / name).string();
      if (take(path)) {
        name_ = path;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  fs::path folder_;
  int descriptor_ = -1;
  std::string name_;
};

/// `shown` is the path as the caller named it, for the message.
Status writeWhole(const std::string& target, std::string_view content, Placement placement,
                  std::string_view shown = {}) {
  if (shown.empty()) shown = target;
  struct stat former {};
  const bool exists = placement == Placement::Replace && ::lstat(target.c_str(), &former) == 0;
  if (exists && !S_ISREG(former.st_mode) && !S_ISLNK(former.st_mode)) {
    return cannotWrite(shown, S_ISDIR(former.st_mode) ? EISDIR : EINVAL);
  }
  const bool replacing = exists && S_ISREG(former.st_mode);
  if (replacing && ::access(target.c_str(), W_OK) != 0) return cannotWrite(shown);

  const fs::path folder = fs::path(target).parent_path();
  Draft draft(folder);
  if (!draft || !draft.fill(content, replacing ? &former : nullptr) || !draft.publish(target, placement)) {
    return cannotWrite(shown);
  }
  if (const FileDescriptor parent{folder.empty() ? "." : folder.string(), O_RDONLY}) ::fsync(parent.get());
  return {};
}

fs::file_type typeOf(const fs::path& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type();
}

std::vector<std::string> listEntries(std::string_view folder, fs::file_type type) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (typeOf(entry->path()) == type) paths.push_back(entry->path().string());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

std::string nativePath(std::string_view reference) { return replaceAll(reference, "\\", "/"); }

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

std::string fileNameOf(std::string_view path) { return fs::path(path).filename().string(); }

std::string folderOf(std::string_view path) { return fs::path(path).parent_path().string(); }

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

bool fileExists(std::string_view path) { return typeOf(path) == fs::file_type::regular; }

bool pathExists(std::string_view path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool isSameFile(std::string_view a, std::string_view b) {
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

std::vector<std::string> listFiles(std::string_view folder) {
  return listEntries(folder, fs::file_type::regular);
}

std::vector<std::string> listFolders(std::string_view folder) {
  return listEntries(folder, fs::file_type::directory);
}

Status readFile(std::string_view path, std::string& content) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; reading a device may never end.
  const FileDescriptor file(std::string(path), O_RDONLY | O_NONBLOCK | O_NOCTTY);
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
  return writeWhole(std::string(path), content, Placement::Replace);
}

Status writeNewFile(std::string_view path, std::string_view content) {
  return writeWhole(std::string(path), content, Placement::OnlyNew);
}

Status replaceFileSafely(std::string_view path, std::string_view content) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(std::string(path), error), error);
  if (error) return cannotWrite(path, error.value());
  return writeWhole(resolved.string(), content, Placement::Replace, path);
}

void removeLeftDrafts(std::string_view folder) {
  const auto isDraft = [](const std::string& name) {
    return name.size() == kDraftPrefix.size() + kDraftNameLetters && name.starts_with(kDraftPrefix) &&
           name.find_first_not_of(kDraftLetters, kDraftPrefix.size()) == std::string::npos;
  };
  std::vector<fs::path> drafts;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && !entry->is_symlink(error) &&
        isDraft(entry->path().filename().string()))
      drafts.push_back(entry->path());
  }
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

Status createFolders(std::string_view path) {
  std::error_code error;
  fs::create_directories(std::string(path), error);
  return error ? cannotWrite(path, error.value()) : Status();
}

Status createSubfolder(std::string_view folder, std::string_view name) {
  const std::string path = joinPath(folder, name);
  if (::mkdir(path.c_str(), kNewFolderMode) == 0) return {};
  if (errno != EEXIST) return cannotWrite(path);
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) != 0) return cannotWrite(path);
  if (S_ISLNK(existing.st_mode)) {
    return Status::failure(
        formatText(tr("%s ist ein Verweis an einen anderen Ort; dorthin wird nicht geschrieben."), path));
  }
  return S_ISDIR(existing.st_mode) ? Status() : cannotWrite(path, ENOTDIR);
}

bool removeFile(std::string_view path) {
  return fileExists(path) && ::unlink(std::string(path).c_str()) == 0;
}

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
