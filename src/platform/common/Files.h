#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/common/Status.h"

// Paths are this system's, as the user gives them: a "\" is part of a name.

namespace ravo {

/// A path that a catalog or a project stores, with "\" between folders, as a path of this system.
std::string nativePath(std::string_view reference);
/// Joins with exactly one separator.
std::string joinPath(std::string_view folder, std::string_view name);
std::string fileNameOf(std::string_view path);
/// Without a separator at its end; empty for a bare file name.
std::string folderOf(std::string_view path);

/// Whether the name stays inside the folder it is joined to: not empty, no separator, not "." or "..".
bool isPlainFileName(std::string_view name);
/// Makes a file name of any text by replacing what file systems do not allow, and shortening it.
std::string safeFileName(std::string_view text);

bool fileExists(std::string_view path);
/// Whether there is anything at the path, of whatever kind.
bool pathExists(std::string_view path);
bool isSameFile(std::string_view a, std::string_view b);

// Full paths, sorted by name.
std::vector<std::string> listFiles(std::string_view folder);
std::vector<std::string> listFolders(std::string_view folder);

/// No file that RAVO reads may be larger: a project, a catalog or a picture of that size is no such file.
constexpr std::size_t kLargestFile = std::size_t{1} << 29;

Status readFile(std::string_view path, std::string& content);
/// Writes a file without a name in the path's folder, syncs it and renames it to the path: whatever happens,
/// even a kill, the path holds the old or the new content, and nothing else is left behind. A link at the
/// path is replaced, not followed. Where the file system has no files without a name (FAT, exFAT, many
/// network shares), the draft is named from the start, and a kill may leave it until the next run.
Status writeFile(std::string_view path, std::string_view content);
/// The same for a path that must not exist yet, also not as a link.
Status writeNewFile(std::string_view path, std::string_view content);
/// The same for a file that the user has chosen: a link there is followed, and the file it names replaced.
Status replaceFileSafely(std::string_view path, std::string_view content);
/// Removes the drafts that killed writes left in the folder; `kept` (the input of a run) stays whatever its
/// name. Only while the folder is held alone (`FolderLock`) are they surely no other writer's.
void removeLeftDrafts(std::string_view folder, std::string_view kept = {});

/// Holds a folder for this process while it writes there, against the other processes of RAVO, the desktop's
/// and the command line's. A run that writes a generation of files and removes what it made earlier holds the
/// folder alone; the write of one file, which touches no other, only needs that no such run holds it, and
/// shares the folder with other such writes. A process may take a folder again that it holds, in either way;
/// the folder is let go with its last holder, or when the process ends, also by a kill. Where the file system
/// has no locks, or the folder cannot be opened, nobody holds it and every write goes on.
class FolderLock {
 public:
  enum class Use {
    /// Nobody else writes into the folder meanwhile.
    Alone,
    /// Other writes of one file may go on beside this one, but no run.
    Shared,
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Fails, with a reason for the user, only where another process holds the folder in a way that excludes
  /// this use. `whileAlone` runs first where nobody else holds the folder, not even this process, and is
  /// skipped where another write shares it; a shared folder is then let to the others only after it.
  Status take(std::string_view folder, Use use, const std::function<void()>& whileAlone = {});

 private:
  void release();

  /// The folder's device and inode.
  std::optional<std::pair<unsigned long long, unsigned long long>> held_;
};

/// The files of one run, made durable together. Each is written whole as a named draft beside its target;
/// `commit` syncs all drafts in one pass and only then renames each onto its target and syncs their folders.
/// Until then no target changes, and the drafts of a generation that is not committed are removed with it.
/// A link at a target is replaced, not followed.
class FileGeneration {
 public:
  FileGeneration() = default;
  ~FileGeneration();
  FileGeneration(const FileGeneration&) = delete;
  FileGeneration& operator=(const FileGeneration&) = delete;

  /// Hands the file to a thread of the generation's own, which writes its draft while the caller makes the
  /// next; a failure comes back from a later `add` or from `commit`. A path given again is written once, with
  /// the last content.
  Status add(std::string_view path, std::string content);
  /// A failure while renaming leaves the targets before it new and those after it as they were.
  Status commit();
  /// Removes the drafts that are not committed, at once rather than with the generation.
  void discard();
  /// Whether `commit` has renamed a draft onto its target.
  bool changedTargets() const { return changedTargets_; }

 private:
  struct Draft {
    std::string name;
    std::string target;
  };
  struct File {
    std::string target;
    std::string content;
  };

  void writeDrafts();
  Status writeDraft(const File& file);
  /// Waits until every file that was handed over has its draft, or one has failed.
  Status finishDrafts();
  /// Syncs the drafts in a few threads at once: the file system then commits its journal for many together.
  static Status syncAll(const std::vector<Draft>& drafts);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<File> waiting_;
  std::size_t waitingBytes_ = 0;
  bool finishing_ = false;
  Status failure_;
  std::thread writer_;
  // Only the writer touches these until it has finished.
  std::vector<Draft> drafts_;
  std::map<std::string, std::size_t, std::less<>> positions_;
  bool changedTargets_ = false;
};

Status createFolders(std::string_view path);
/// Makes the folder inside `folder`, or takes the one that is there; refuses a link and anything else.
Status createSubfolder(std::string_view folder, std::string_view name);
bool removeFile(std::string_view path);
/// What the user is told of a file or folder that cannot be removed, with the system's reason.
Status cannotRemove(std::string_view path, int error);
/// Makes what was renamed or removed in the folder durable.
void syncFolder(std::string_view folder);

// Each of these folders ends with a separator.

/// Private to the process and removed when it ends.
std::string tempFolder();
/// Where the running program lies.
std::string programFolder();
/// The value of RAVO_DATA, else the data that was installed with the program.
std::string dataFolder();

}  // namespace ravo
