#pragma once

#include <string>

namespace ravo {

/// A FAT or exFAT file system of a few megabytes, made in an image and mounted while the object lives, as a
/// USB stick would be. FAT goes through fusefat, since kernels often lack vfat; exFAT through exfat-fuse,
/// which needs a loop device.
class MountedStick {
 public:
  enum class Kind { Fat, Exfat };

  explicit MountedStick(Kind kind);
  ~MountedStick();
  MountedStick(const MountedStick&) = delete;
  MountedStick& operator=(const MountedStick&) = delete;

  /// Ends with a separator; empty where this machine cannot mount such a file system.
  const std::string& folder() const { return folder_; }
  /// Why not.
  const std::string& reason() const { return reason_; }

 private:
  std::string mountPoint_;
  std::string folder_;
  std::string reason_;
  std::string loopDevice_;
};

}  // namespace ravo
