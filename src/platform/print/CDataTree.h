#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>

namespace ravo {

/// What a print shows: named texts on nodes, which a layout places on the page.
class CDataTree {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// The reference stays valid until cleanUp().
  CDataTree& AddChild() { return children_.emplace_back(); }
  CDataTree& AddValue(std::string name, std::string value) {
    values_.insert_or_assign(std::move(name), std::move(value));
    return *this;
  }
  void cleanUp() { *this = {}; }

  const Values& values() const { return values_; }
  const std::list<CDataTree>& children() const { return children_; }

 private:
  Values values_;
  std::list<CDataTree> children_;
};

}  // namespace ravo
