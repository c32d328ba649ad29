#pragma once

#include "platform/host/HostShell.h"

namespace ravo {

/// Installs a host's windows until the scope ends, so that a test that stops early leaves none behind.
class [[nodiscard]] ScopedHostShell {
 public:
  explicit ScopedHostShell(HostShell& shell) : previous_(hostShell()) { setHostShell(&shell); }
  ~ScopedHostShell() { setHostShell(&previous_); }
  ScopedHostShell(const ScopedHostShell&) = delete;
  ScopedHostShell& operator=(const ScopedHostShell&) = delete;

 private:
  HostShell& previous_;
};

}  // namespace ravo
