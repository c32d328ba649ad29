#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ravo {

/// The record packer: a sequence of positional fields, written and read in the same order.
class CProAttBase {
 public:
  CProAttBase() = default;
  explicit CProAttBase(std::vector<std::string> fields) : fields_(std::move(fields)) {}

  void setSubString(int value);
  void setSubString(bool value) { setSubString(value ? 1 : 0); }
  void setSubString(double value);
  void setSubString(std::string_view value);
  void setSubString(const char* value) { setSubString(std::string_view(value)); }

  // Each reads the next field. Past the end it fails and leaves `value` alone, so a shorter record keeps
  // its defaults. A field that is no finite number where one is asked for also rejects the record.
  bool getSubString(int& value);
  bool getSubString(bool& value);
  bool getSubString(double& value);
  bool getSubString(std::string& value);
  /// A number outside `lowest` to `highest` rejects the record.
  bool getInRange(double& value, double lowest, double highest);

  std::size_t remaining() const { return fields_.size() - next_; }
  const std::vector<std::string>& fields() const { return fields_; }

  /// Declares the field read last to be impossible. A file that holds a rejected record is refused.
  void reject(std::string_view reason);
  /// The first reason given to reject(), with its field number; empty for a sound record.
  const std::string& rejection() const { return rejection_; }

 private:
  std::vector<std::string> fields_;
  std::size_t next_ = 0;
  std::string rejection_;
};

}  // namespace ravo
