#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ravo {

/// A fault in a file that is being read: "Zeile 12, \"flow\": reason". It never leaves the platform.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value that keeps the order of its members and knows where it stood in its file.
/// The accessors that expect a kind throw InputError when the value is of another.
class Json {
 public:
  enum class Kind { Null, Boolean, Number, Text, Array, Object };

  Json() = default;
  Json(bool value) : kind_(Kind::Boolean), number_(value ? 1.0 : 0.0) {}
  Json(int value) : kind_(Kind::Number), number_(value) {}
  Json(double value) : kind_(Kind::Number), number_(value) {}
  Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json array();
  static Json object();

  /// Allows comments. Throws for bad syntax, a key that an object holds twice and absurd nesting.
  static Json parse(std::string_view text);
  /// Indented, with short values on one line.
  std::string write() const;

  Kind kind() const { return kind_; }
  /// The name that this value has in its object; empty for an item of an array.
  const std::string& key() const { return key_; }

  bool boolean() const;
  double number() const;
  double nonNegative() const;
  /// A measure: neither negative nor above `highest`.
  double measure(double highest) const;
  int integer() const;
  const std::string& text() const;
  const std::vector<Json>& items() const;
  const std::vector<Json>& members() const;

  const Json* find(std::string_view key) const;
  const Json& at(std::string_view key) const;
  /// Throws for any other member, so that a misspelt key does not go unnoticed.
  void allowOnly(std::initializer_list<std::string_view> keys) const;
  /// Throws an InputError that names the place of this value.
  [[noreturn]] void fail(std::string_view reason) const;

  void append(Json item);
  void add(std::string_view key, Json member);

 private:
  friend class JsonBuilder;

  void expect(Kind kind, std::string_view description) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  double number_ = 0.0;
  std::string key_;
  std::string text_;
  std::vector<Json> children_;
};

}  // namespace ravo
