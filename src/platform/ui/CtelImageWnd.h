#pragma once

#include <memory>
#include <string_view>

namespace ravo {

class CWnd;

/// Shows a picture, scaled to fit, on white. Its control is a QFrame of the form.
class CtelImageWnd {
 public:
  CtelImageWnd(CWnd& window, int id);
  ~CtelImageWnd();

  /// A path without a file name clears the window. A file that cannot be read leaves it as it is, and gives
  /// false.
  bool Load(std::string_view path);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ravo
