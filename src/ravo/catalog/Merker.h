#pragma once

#include <cstdint>

#include "platform/catalog/Mat.h"

namespace ravo {

/// Holds something worked out from the catalogs, and starts afresh whenever they change.
template <class Inhalt>
class Merker {
 public:
  Inhalt& get() {
    if (const std::uint64_t revision = MatGetRevision(); revision != revision_) {
      inhalt_ = Inhalt();
      revision_ = revision;
    }
    return inhalt_;
  }

 private:
  Inhalt inhalt_{};
  std::uint64_t revision_ = 0;
};

}  // namespace ravo
