/*
 * Builds a small file system image in the test's scratch folder with shell tools and mounts it
 * through FUSE. Which strings are filled records how far that got: an empty folder_ means no
 * mount, and the destructor undoes only what is recorded.
 */
#include "support/Stick.h"

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "support/Process.h"
#include "support/ProjectTest.h"

namespace ravo {

MountedStick::MountedStick(Kind kind) {
  const std::string scratch = scratchFolder();
  const std::string image = scratch + "image";
  mountPoint_ = scratch + "stick";
  // fusefat ends with status 0 also where FUSE cannot mount, as without /dev/fuse.
  const char* const script =
      kind == Kind::Fat
          ? R"(truncate -s 32M "$1" && mkfs.vfat "$1" >/dev/null && mkdir "$2" && fusefat -o rw+ "$1" "$2" &&
               mountpoint -q "$2")"
          : R"(truncate -s 32M "$1" && mkfs.exfat "$1" >/dev/null && mkdir "$2" &&
               loop=$(losetup -f --show "$1") && echo "$loop" && mount.exfat-fuse "$loop" "$2" >/dev/null &&
               mountpoint -q "$2" || { [ -n "$loop" ] && losetup -d "$loop"; exit 1; })";
  const ProcessResult made = runProgram({"sh", "-c", script, "sh", image, mountPoint_});
  // The exFAT script has by then tried to detach its own loop device, so loopDevice_ stays empty
  // and the destructor runs nothing.
  if (made.status != 0) {
    reason_ = made.errors;
    return;
  }
  loopDevice_ = trim(made.output);
  folder_ = mountPoint_ + '/';
}

MountedStick::~MountedStick() {
  // Unmounting comes first, since a mounted file system keeps its loop device in use.
  if (!folder_.empty()) runProgram({"umount", mountPoint_});
  if (!loopDevice_.empty()) runProgram({"losetup", "-d", loopDevice_});
}

}  // namespace ravo
