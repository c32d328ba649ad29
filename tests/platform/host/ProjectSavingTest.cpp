// Saving must never cost the user the project that is on the disk.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <system_error>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/host/ProjectFile.h"
#include "support/Process.h"
#include "support/ProjectTest.h"
#include "support/Stick.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::HasSubstr;

/// An unprivileged user, to whom a folder of root's is closed.
constexpr uid_t kNobody = 65534;

/// Writes a kernel setting in place; a file of /proc cannot be replaced the way a project is saved.
bool writeKernelFile(const char* path, const std::string& text) {
  const int file = ::open(path, O_WRONLY);
  if (file < 0) return false;
  const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(file) == 0 && written;
}

/// A process of its own that holds a folder from its construction until its destruction.
class HeldByOtherProcess {
 public:
  HeldByOtherProcess(const std::string& folder, FolderLock::Use use) {
    std::array<int, 2> ready{};
    EXPECT_EQ(::pipe(ready.data()), 0);
    process_ = ::fork();
    EXPECT_GE(process_, 0);
    if (process_ == 0) {
      FolderLock held;
      (void)held.take(folder, use);
      (void)::write(ready[1], "x", 1);
      ::pause();
      ::_exit(0);
    }
    char taken = 0;
    if (process_ > 0) {
      EXPECT_EQ(::read(ready[0], &taken, 1), 1);
    }
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~HeldByOtherProcess() {
    if (process_ <= 0) return;
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
  }
  HeldByOtherProcess(const HeldByOtherProcess&) = delete;
  HeldByOtherProcess& operator=(const HeldByOtherProcess&) = delete;

 private:
  pid_t process_ = -1;
};

class ProjectSaving : public ProjectTest {
 protected:
  /// A project large enough that writing it takes a while, saved as the old one.
  std::string saveOldProject(const std::string& folder, int rooms = 1000) {
    for (int room = 0; room < rooms; ++room) addRoom("Raum " + std::to_string(room), RoomUse::Living, 30);
    const std::string path = folder + "haus.json";
    root().setName("Alt");
    EXPECT_TRUE(rkSaveProject(path));
    oldText = rkProjectText();
    root().setName("Neu");
    return path;
  }

  /// What saving again gives, from a process that may stand in for another user.
  static std::string saveInChild(const std::string& path, uid_t user) {
    return runInChild([&] {
      if (::geteuid() == 0 && ::setuid(user) != 0) return std::string("cannot change the user");
      const Status status = rkSaveProject(path);
      return status ? std::string("saved") : status.reason();
    });
  }

  std::string oldText;
};

TEST_F(ProjectSaving, SavesOnFatAndExfatSticks) {
  // Each stick that can be mounted is tried; the test is skipped where one cannot.
  std::string unmounted;
  for (const MountedStick::Kind kind : {MountedStick::Kind::Fat, MountedStick::Kind::Exfat}) {
    const MountedStick stick(kind);
    if (stick.folder().empty()) {
      unmounted += stick.reason();
      continue;
    }
    const std::string path = saveOldProject(stick.folder(), 10);
    EXPECT_EQ(fileContent(path), oldText);
    ASSERT_TRUE(rkSaveProject(path));
    EXPECT_EQ(fileContent(path), rkProjectText());
    EXPECT_THAT(listFiles(stick.folder()), ::testing::ElementsAre(path));
  }
  if (!unmounted.empty()) GTEST_SKIP() << "no such file system can be mounted here: " << unmounted;
}

TEST_F(ProjectSaving, AKillDuringASaveLeavesTheOldOrTheNewProjectWhole) {
  const std::string folder = scratchFolder();
  const std::string path = saveOldProject(folder);
  const std::string newText = rkProjectText();
  // The moment to kill is when the file is being written: a second file appears, or this one changes size.
  const auto writing = [&] {
    struct stat status {};
    return listFiles(folder).size() > 1 || (::stat(path.c_str(), &status) == 0 &&
                                            static_cast<std::size_t>(status.st_size) != oldText.size() &&
                                            static_cast<std::size_t>(status.st_size) != newText.size());
  };
  for (int attempt = 0; attempt < 10; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int save = 0;; ++save) {
        root().setName(save % 2 == 0 ? "Neu" : "Alt");
        (void)rkSaveProject(path);
      }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!writing() && std::chrono::steady_clock::now() < deadline) {
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_THAT(fileContent(path), AnyOf(Eq(oldText), Eq(newText))) << "attempt " << attempt;
    // A kill between the draft's link and its rename leaves the draft, which the next save removes.
    ASSERT_TRUE(rkSaveProject(path));
    EXPECT_THAT(listFiles(folder), ElementsAre(path)) << "attempt " << attempt;
  }
}

TEST_F(ProjectSaving, TheNextSaveRemovesTheDraftsThatKilledSavesLeftAndNothingElse) {
  const std::string folder = scratchFolder();
  const std::string path = saveOldProject(folder, 10);
  for (const char* left : {".ravo-abcd1234.draft", ".ravo-0123wxyz.draft"})
    ASSERT_TRUE(writeFile(folder + left, R"({"format": "ravo-project")"));
  // Named nearly as drafts are, or as those of earlier versions were.
  const char* const kept[] = {".ravo-abcd123.draft", ".ravo-myprojec", "notes.txt"};
  for (const char* name : kept) ASSERT_TRUE(writeFile(folder + name, "mine"));
  ASSERT_TRUE(rkSaveProject(path));
  EXPECT_EQ(fileContent(path), rkProjectText());
  EXPECT_THAT(listFiles(folder), ElementsAre(folder + kept[0], folder + kept[1], path, folder + kept[2]));
}

TEST_F(ProjectSaving, AFolderThatAnotherRunIsWritingKeepsItsFilesAndTheSaveSaysWhy) {
  const std::string folder = scratchFolder();
  const std::string path = saveOldProject(folder, 10);
  // The other run's draft, which the save must not take for a leftover.
  const std::string draft = folder + ".ravo-abcd1234.draft";
  ASSERT_TRUE(writeFile(draft, "another run's"));
  Status refused;
  {
    const HeldByOtherProcess other(folder, FolderLock::Use::Alone);
    refused = rkSaveProject(path);
  }
  EXPECT_THAT(refused.reason(),
              AllOf(HasSubstr(folderOf(path)), HasSubstr("wird gerade von einem anderen Lauf")));
  EXPECT_EQ(fileContent(path), oldText);
  EXPECT_EQ(fileContent(draft), "another run's");
  EXPECT_TRUE(rkSaveProject(path));
}

TEST_F(ProjectSaving, ASaveBesideAnotherWriteOfOneFileSucceedsAndLeavesThatWritersDraft) {
  const std::string folder = scratchFolder();
  const std::string path = saveOldProject(folder, 10);
  const std::string draft = folder + ".ravo-abcd1234.draft";
  ASSERT_TRUE(writeFile(draft, "another write's"));
  {
    const HeldByOtherProcess other(folder, FolderLock::Use::Shared);
    ASSERT_TRUE(rkSaveProject(path));
    EXPECT_EQ(fileContent(path), rkProjectText());
    EXPECT_EQ(fileContent(draft), "another write's");
  }
  // Once the folder is the save's alone, what is left there is a leftover.
  ASSERT_TRUE(rkSaveProject(path));
  EXPECT_THAT(listFiles(folder), ElementsAre(path));
}

TEST_F(ProjectSaving, AFolderThatCannotBeWrittenKeepsTheOldProjectAndSaysWhy) {
  const std::string folder = scratchFolder();
  const std::string path = saveOldProject(folder, 10);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  EXPECT_EQ(saveInChild(path, kNobody),
            path + " kann nicht geschrieben werden: " + std::generic_category().message(EACCES));
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(fileContent(path), oldText);
  EXPECT_THAT(listFiles(folder), testing::ElementsAre(path));
}

TEST_F(ProjectSaving, AFullDiskKeepsTheOldProjectAndSaysWhy) {
  const std::string folder = scratchFolder();
  // A small file system of its own, which a namespace lets the child mount without privileges.
  const std::string result = runInChild([&] {
    const std::string user = formatText("0 %d 1", ::geteuid());
    const std::string group = formatText("0 %d 1", ::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeKernelFile("/proc/self/setgroups", "deny") ||
        !writeKernelFile("/proc/self/uid_map", user) || !writeKernelFile("/proc/self/gid_map", group) ||
        ::mount("none", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
      return std::string("no file system of its own");
    }
    const std::string path = saveOldProject(folder, 10);
    for (int room = 0; room < 1000; ++room) addRoom("Raum", RoomUse::Living, 30);
    const Status status = rkSaveProject(path);
    std::string content;
    (void)readFile(path, content);
    return (status ? std::string("saved") : status.reason()) +
           (content == oldText ? "" : " and the old is lost") +
           (listFiles(folder).size() == 1 ? "" : " and a file is left behind");
  });
  if (result == "no file system of its own") GTEST_SKIP() << "this machine lets no process mount a tmpfs";
  EXPECT_EQ(result,
            folder + "haus.json kann nicht geschrieben werden: " + std::generic_category().message(ENOSPC));
}

}  // namespace
}  // namespace ravo
