#include "platform/common/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <thread>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
/// Names a draft that the file system sees: ".ravo-", eight letters or digits, ".draft". Short, so that a
/// target's name may be as long as the system allows, and of a form that no result and no project has.
constexpr std::string_view kDraftPrefix = ".ravo-";
constexpr std::string_view kDraftEnding = ".draft";
constexpr int kDraftNameLetters = 8;
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

bool isDraftName(std::string_view name) {
  return name.size() == kDraftPrefix.size() + kDraftNameLetters + kDraftEnding.size() &&
         name.starts_with(kDraftPrefix) && name.ends_with(kDraftEnding) &&
         name.substr(kDraftPrefix.size(), kDraftNameLetters).find_first_not_of(kDraftLetters) ==
             std::string_view::npos;
}

/// What FAT, exFAT and network shares answer for a call that they lack: a file without a name, a second
/// name for a file, a mode, a rename that refuses to replace.
bool isMissingCall(int error) {
  return error == EOPNOTSUPP || error == ENOSYS || error == EINVAL || error == EPERM || error == EISDIR;
}

/// A file without a name is linked into its folder through /proc, which a container may lack.
bool canLinkUnnamedFiles() {
  static const bool present = ::access("/proc/self/fd", X_OK) == 0;
  return present;
}

/// A file system that cannot sync a file gives no more than its own promise; that is no failed write.
bool synced(int descriptor) {
  return ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
}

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

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Unlike the folders of earlier versions, which hold no lock and are left alone.
constexpr std::string_view kTempFolderPrefix = "ravo-run-";
constexpr std::size_t kTempFolderLetters = 6;
/// What mkdtemp puts in the place of the X's.
constexpr std::string_view kTempFolderNameLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// Put into each temporary folder by the run that made it, holding the folder's own device and inode: a
/// folder that a user has named alike, or copied from one of ours, has no such file.
constexpr std::string_view kTempFolderMark = ".ravo-run";
/// A folder younger than this may belong to a process that has made it and not yet locked it.
constexpr auto kTempFolderGrace = std::chrono::minutes(1);

std::string markOf(const struct stat& folder) {
  return formatText("%llu %llu\n", static_cast<unsigned long long>(folder.st_dev),
                    static_cast<unsigned long long>(folder.st_ino));
}

bool isTempFolderName(std::string_view name) {
  return name.size() == kTempFolderPrefix.size() + kTempFolderLetters &&
         name.starts_with(kTempFolderPrefix) &&
         name.substr(kTempFolderPrefix.size()).find_first_not_of(kTempFolderNameLetters) ==
             std::string_view::npos;
}

/// Whether the folder holds the mark that the run which made it put there.
bool holdsOwnMark(int folder, const struct stat& status) {
  const int mark =
      ::openat(folder, std::string(kTempFolderMark).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (mark < 0) return false;
  const std::string expected = markOf(status);
  std::string content(expected.size() + 1, '\0');
  const ssize_t count = ::read(mark, content.data(), content.size());
  ::close(mark);
  return count == static_cast<ssize_t>(expected.size()) && content.starts_with(expected);
}

/// Whether the folder is a temporary folder that a run of this program made and that belongs to no running
/// process: each process holds a lock on its own folder until it ends, also by a kill.
bool isOrphanedTempFolder(const fs::path& folder) {
  if (!isTempFolderName(folder.filename().string())) return false;
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
    return false;
  const auto changed = std::chrono::system_clock::from_time_t(status.st_mtime);
  if (std::chrono::system_clock::now() - changed < kTempFolderGrace) return false;
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat opened {};
  const bool orphaned = ::fstat(descriptor, &opened) == 0 && opened.st_ino == status.st_ino &&
                        holdsOwnMark(descriptor, opened) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  ::close(descriptor);
  return orphaned;
}

class TempFolder {
 public:
  TempFolder() {
    std::error_code error;
    for (const fs::path& parent : {fs::temp_directory_path(error), fs::path("/tmp")}) {
      std::string name = (parent / kTempFolderPrefix).string() + std::string(kTempFolderLetters, 'X');
      if (parent.empty() || !::mkdtemp(name.data())) continue;
      path_ = name + '/';
      // Locked before it is marked, so that a marked folder without its lock has lost its process.
      (void)lock_.take(path_, FolderLock::Use::Alone);
      mark(name);
      removeOrphans(parent);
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
  /// Without its mark, a folder is left behind when its run is killed, as a user's would be.
  static void mark(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return;
    const std::string path = joinPath(folder, kTempFolderMark);
    const FileDescriptor mark(path, O_WRONLY | O_CREAT | O_EXCL);
    if (mark && !writeAll(mark.get(), markOf(status))) ::unlink(path.c_str());
  }

  /// The folders of runs that were killed.
  static void removeOrphans(const fs::path& parent) {
    std::vector<fs::path> orphans;
    std::error_code error;
    for (fs::directory_iterator entry(parent, error), end; !error && entry != end; entry.increment(error)) {
      if (isOrphanedTempFolder(entry->path())) orphans.push_back(entry->path());
    }
    for (const fs::path& orphan : orphans) fs::remove_all(orphan, error);
  }

  std::string path_;
  FolderLock lock_;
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
enum class Naming { Unnamed, Named };

/// Tries short random draft names in the folder until `take` succeeds with one that is not yet used.
template <class Take>
std::string takeFreeDraftName(const fs::path& folder, Take take) {
  static std::mt19937 random{std::random_device()()};
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name(kDraftPrefix);
    for (int letter = 0; letter < kDraftNameLetters; ++letter)
      name += kDraftLetters[random() % kDraftLetters.size()];
    name += kDraftEnding;
    std::string path = (folder / name).string();
    if (take(path)) return path;
    if (errno != EEXIST) return {};
  }
  return {};
}

/// Gives a named draft the name of a target that must not exist yet; errno says why not. A second name
/// is the sure way; a rename that refuses to replace the next; where a file system has neither, an empty
/// file takes the name first, so that nobody else's file is replaced, and a kill may leave it empty.
bool placeAsNew(const std::string& draft, const std::string& target) {
  if (::link(draft.c_str(), target.c_str()) == 0) {
    ::unlink(draft.c_str());
    return true;
  }
  if (!isMissingCall(errno)) return false;
  if (::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (!isMissingCall(errno)) return false;
  const int placeholder = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (placeholder < 0) return false;
  ::close(placeholder);
  if (::rename(draft.c_str(), target.c_str()) == 0) return true;
  const int error = errno;
  ::unlink(target.c_str());
  errno = error;
  return false;
}

/// The content of one file, in the folder of its target, until it is whole and synced. An unnamed draft has
/// no name until then: a write that is cut off, also by a kill, leaves nothing behind.
class Draft {
 public:
  Draft(fs::path folder, Naming naming) : folder_(folder.empty() ? fs::path(".") : std::move(folder)) {
    if (naming == Naming::Unnamed) {
      descriptor_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    } else {
      name_ = takeFreeDraftName(folder_, [&](const std::string& name) {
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

  /// The mode of the file that it replaces is kept where the file system has modes.
  bool fill(std::string_view content, const struct stat* former) const {
    if (former) ::fchmod(descriptor_, former->st_mode & 07777);
    return writeAll(descriptor_, content) && synced(descriptor_);
  }

  /// Gives the draft the target's name; errno says why not.
  bool publish(const std::string& target, Placement placement) {
    if (name_.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
      const auto linkTo = [&](const std::string& name) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
      };
      if (placement == Placement::OnlyNew) return linkTo(target);
      name_ = takeFreeDraftName(folder_, linkTo);
      if (name_.empty()) return false;
    }
    const bool placed = placement == Placement::Replace ? ::rename(name_.c_str(), target.c_str()) == 0
                                                        : placeAsNew(name_, target);
    if (placed) name_.clear();
    return placed;
  }

 private:
  fs::path folder_;
  int descriptor_ = -1;
  std::string name_;
};

/// What a target at the path allows: `former` is the file that will be replaced, if any.
Status checkTarget(const std::string& target, Placement placement, std::string_view shown,
                   std::optional<struct stat>& former) {
  struct stat existing {};
  if (placement != Placement::Replace || ::lstat(target.c_str(), &existing) != 0) return {};
  if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
    return cannotWrite(shown, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  }
  if (S_ISREG(existing.st_mode)) {
    if (::access(target.c_str(), W_OK) != 0) return cannotWrite(shown);
    former = existing;
  }
  return {};
}

/// Gives 0, or the error that stopped the write.
int writeDraft(const std::string& target, std::string_view content, Placement placement,
               const struct stat* former, Naming naming) {
  const fs::path folder = fs::path(target).parent_path();
  {
    Draft draft(folder, naming);
    if (!draft || !draft.fill(content, former) || !draft.publish(target, placement))
      return errno != 0 ? errno : EIO;
  }
  syncFolder(folder.string());
  return 0;
}

enum class Leftovers { Kept, Removed };

/// `shown` is the path as the caller named it, for the message.
Status writeWhole(const std::string& target, std::string_view content, Placement placement,
                  std::string_view shown = {}, Leftovers leftovers = Leftovers::Kept) {
  if (shown.empty()) shown = target;
  std::optional<struct stat> former;
  if (Status status = checkTarget(target, placement, shown, former); !status) return status;
  std::string folder = fs::path(target).parent_path().string();
  if (folder.empty()) folder = ".";
  // While the folder is held alone, a draft in it is no other writer's: a save that was killed between its
  // draft's link and rename left it. Where another write of one file shares the folder, its draft may be one
  // of them, and the drafts stay until a later save finds the folder to itself.
  const auto removeLeftovers = [&] { removeLeftDrafts(folder, target); };
  FolderLock held;
  if (Status status = held.take(folder, FolderLock::Use::Shared,
                                leftovers == Leftovers::Removed ? removeLeftovers : std::function<void()>());
      !status)
    return status;
  const struct stat* mode = former ? &*former : nullptr;
  if (canLinkUnnamedFiles()) {
    const int error = writeDraft(target, content, placement, mode, Naming::Unnamed);
    if (error == 0) return {};
    if (!isMissingCall(error)) return cannotWrite(shown, error);
  }
  const int error = writeDraft(target, content, placement, mode, Naming::Named);
  return error == 0 ? Status() : cannotWrite(shown, error);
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
  return writeWhole(resolved.string(), content, Placement::Replace, path, Leftovers::Removed);
}

void removeLeftDrafts(std::string_view folder, std::string_view kept) {
  std::vector<fs::path> drafts;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && !entry->is_symlink(error) &&
        isDraftName(entry->path().filename().string()) &&
        (kept.empty() || !isSameFile(entry->path().string(), kept)))
      drafts.push_back(entry->path());
  }
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

namespace {

/// A folder that this process holds, with the descriptor that carries its lock.
struct HeldFolder {
  int descriptor = -1;
  int holders = 0;
};

/// The folders that this process holds, by device and inode.
struct HeldFolders {
  std::mutex mutex;
  std::map<std::pair<unsigned long long, unsigned long long>, HeldFolder> folders;
};

/// Never destroyed, so that a folder may be let go while the program ends.
HeldFolders& heldFolders() {
  static auto* held = new HeldFolders;
  return *held;
}

}  // namespace

FolderLock::~FolderLock() { release(); }

Status FolderLock::take(std::string_view folder, Use use, const std::function<void()>& whileAlone) {
  release();
  const std::string path = folder.empty() ? std::string(".") : std::string(folder);
  const FileDescriptor opened(path, O_RDONLY | O_DIRECTORY);
  struct stat status {};
  if (!opened || ::fstat(opened.get(), &status) != 0) return {};
  const std::pair<unsigned long long, unsigned long long> key{status.st_dev, status.st_ino};
  HeldFolders& held = heldFolders();
  const std::scoped_lock lock(held.mutex);
  if (const auto found = held.folders.find(key); found != held.folders.end()) {
    ++found->second.holders;
    held_ = key;
    return {};
  }
  const auto lockAs = [&](int kind) { return ::flock(opened.get(), kind | LOCK_NB) == 0 ? 0 : errno; };
  // Any failure but EWOULDBLOCK says that the file system has no locks for folders.
  int refused = lockAs(use == Use::Alone || whileAlone ? LOCK_EX : LOCK_SH);
  if (refused == EWOULDBLOCK && use == Use::Shared && whileAlone) {
    // Another write of one file shares the folder, and what it has begun there is its own.
    refused = lockAs(LOCK_SH);
  } else if (refused != EWOULDBLOCK) {
    if (whileAlone) whileAlone();
    // A run may take the folder in the moment of the change, which then refuses this write.
    if (refused == 0 && use == Use::Shared) refused = lockAs(LOCK_SH);
  }
  if (refused == EWOULDBLOCK) {
    return Status::failure(
        formatText(tr("Der Ordner %s wird gerade von einem anderen Lauf von RAVO beschrieben; bitte warten, "
                      "bis dieser fertig ist, oder einen anderen Ordner wählen."),
                   path));
  }
  held.folders.emplace(key, HeldFolder{::fcntl(opened.get(), F_DUPFD_CLOEXEC, 0), 1});
  held_ = key;
  return {};
}

void FolderLock::release() {
  if (!held_) return;
  HeldFolders& held = heldFolders();
  const std::scoped_lock lock(held.mutex);
  if (const auto found = held.folders.find(*held_);
      found != held.folders.end() && --found->second.holders == 0) {
    ::close(found->second.descriptor);
    held.folders.erase(found);
  }
  held_.reset();
}

Status FileGeneration::syncAll(const std::vector<Draft>& drafts) {
  constexpr std::size_t kThreads = 4;
  std::atomic<std::size_t> next{0};
  std::mutex failing;
  Status failure;
  const auto syncSome = [&] {
    for (std::size_t index = next++; index < drafts.size(); index = next++) {
      const FileDescriptor file(drafts[index].name, O_RDONLY);
      if (file && synced(file.get())) continue;
      Status failed = cannotWrite(drafts[index].target);
      const std::scoped_lock lock(failing);
      if (failure) failure = std::move(failed);
    }
  };
  std::vector<std::jthread> threads;
  for (std::size_t thread = 1; thread < std::min(kThreads, drafts.size()); ++thread)
    threads.emplace_back(syncSome);
  syncSome();
  threads.clear();
  return failure;
}

/// What the writer may hold that the caller has made and it has not yet written.
constexpr std::size_t kLargestWaiting = std::size_t{64} << 20;

FileGeneration::~FileGeneration() { discard(); }

void FileGeneration::discard() {
  {
    const std::scoped_lock lock(mutex_);
    for (const File& file : waiting_) waitingBytes_ -= file.content.size();
    waiting_.clear();
    finishing_ = true;
  }
  changed_.notify_all();
  if (writer_.joinable()) writer_.join();
  for (const Draft& draft : drafts_) ::unlink(draft.name.c_str());
  drafts_.clear();
  positions_.clear();
}

Status FileGeneration::add(std::string_view path, std::string content) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !failure_ || waitingBytes_ < kLargestWaiting; });
  if (!failure_) return failure_;
  waitingBytes_ += content.size();
  waiting_.push_back({std::string(path), std::move(content)});
  if (!writer_.joinable()) writer_ = std::thread(&FileGeneration::writeDrafts, this);
  changed_.notify_all();
  return {};
}

void FileGeneration::writeDrafts() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return finishing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    const File file = std::move(waiting_.front());
    waiting_.pop_front();
    const bool failedBefore = !failure_;
    lock.unlock();
    Status status = failedBefore ? Status() : writeDraft(file);
    lock.lock();
    waitingBytes_ -= file.content.size();
    if (failure_ && !status) failure_ = std::move(status);
    changed_.notify_all();
  }
}

Status FileGeneration::finishDrafts() {
  {
    const std::scoped_lock lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  if (writer_.joinable()) writer_.join();
  return failure_;
}

Status FileGeneration::writeDraft(const File& file) {
  const std::string& target = file.target;
  std::optional<struct stat> former;
  if (Status status = checkTarget(target, Placement::Replace, target, former); !status) return status;
  const fs::path folder = fs::path(target).parent_path();
  int descriptor = -1;
  std::string name = takeFreeDraftName(folder.empty() ? fs::path(".") : folder, [&](const std::string& free) {
    descriptor = ::open(free.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    return descriptor >= 0;
  });
  if (name.empty()) return cannotWrite(target);
  if (const auto earlier = positions_.find(target); earlier != positions_.end()) {
    Draft& draft = drafts_[earlier->second];
    ::unlink(draft.name.c_str());
    draft.name = std::move(name);
  } else {
    positions_.emplace(target, drafts_.size());
    drafts_.push_back({std::move(name), target});
  }
  if (former) ::fchmod(descriptor, former->st_mode & 07777);
  const bool written = writeAll(descriptor, file.content);
  const int error = errno;
  // The disk starts writing now, so that the one sync at the end finds little left to do.
  if (written) ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (::close(descriptor) != 0 || !written) return cannotWrite(target, written ? errno : error);
  return {};
}

Status FileGeneration::commit() {
  if (Status written = finishDrafts(); !written) return written;
  if (Status synced = syncAll(drafts_); !synced) return synced;
  Status status;
  std::set<std::string> folders;
  std::size_t placed = 0;
  for (; placed < drafts_.size(); ++placed) {
    const Draft& draft = drafts_[placed];
    if (::rename(draft.name.c_str(), draft.target.c_str()) != 0) {
      status = cannotWrite(draft.target);
      break;
    }
    folders.insert(fs::path(draft.target).parent_path().string());
    changedTargets_ = true;
  }
  drafts_.erase(drafts_.begin(), drafts_.begin() + static_cast<std::ptrdiff_t>(placed));
  positions_.clear();
  for (const std::string& folder : folders) syncFolder(folder);
  return status;
}

Status createFolders(std::string_view path) {
  if (path.empty()) return Status::failure(tr("Es ist kein Ordner angegeben."));
  std::error_code error;
  fs::create_directories(std::string(path), error);
  if (!error) return {};
  // The library says "File exists" for a link to nothing and for a file in the folder's place.
  if (error == std::errc::file_exists) {
    const fs::path place(path);
    if (fs::is_symlink(fs::symlink_status(place, error))) {
      return Status::failure(formatText(tr("%s ist ein Verweis auf %s, das es nicht gibt."), path,
                                        fs::read_symlink(place, error).string()));
    }
    return cannotWrite(path, ENOTDIR);
  }
  return cannotWrite(path, error.value());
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

void syncFolder(std::string_view folder) {
  const std::string path = folder.empty() ? std::string(".") : std::string(folder);
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

bool removeFile(std::string_view path) {
  return fileExists(path) && ::unlink(std::string(path).c_str()) == 0;
}

Status cannotRemove(std::string_view path, int error) {
  return Status::failure(
      formatText(tr("%s kann nicht entfernt werden: %s"), path, std::generic_category().message(error)));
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
