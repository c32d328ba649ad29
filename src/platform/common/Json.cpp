#include "platform/common/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

constexpr std::size_t kDeepestNesting = 64;
constexpr std::size_t kLineWidth = 110;

/// Feeds the parser and notes the line of the last character read that is not white space.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineCountingIterator(const char* position, int& tokenLine) : position_(position), tokenLine_(&tokenLine) {}

  reference operator*() const { return *position_; }
  LineCountingIterator& operator++() {
    if (*position_ == '\n') ++line_;
    if (static_cast<unsigned char>(*position_) > ' ') *tokenLine_ = line_;
    ++position_;
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return position_ == other.position_; }

 private:
  const char* position_;
  int* tokenLine_;
  int line_ = 1;
};

std::string quote(const std::string& text) {
  const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, plain)) return '"' + text + '"';
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool isContainer(const Json& value) {
  return value.kind() == Json::Kind::Array || value.kind() == Json::Kind::Object;
}

std::string writeScalar(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Boolean: return value.boolean() ? "true" : "false";
    case Json::Kind::Number: return toText(value.number());
    case Json::Kind::Text: return quote(value.text());
    default: return "null";
  }
}

std::string writeValue(const Json& value, std::size_t indent) {
  if (!isContainer(value)) return writeScalar(value);
  const bool isObject = value.kind() == Json::Kind::Object;
  const std::vector<Json>& children = isObject ? value.members() : value.items();
  std::vector<std::string> parts;
  std::size_t width = indent;
  for (const Json& child : children) {
    parts.push_back((isObject ? quote(child.key()) + ": " : std::string()) + writeValue(child, indent + 2));
    width += parts.back().size() + 2;
  }
  const char open = isObject ? '{' : '[';
  const char close = isObject ? '}' : ']';
  const bool flat = std::ranges::none_of(children, isContainer);
  const bool hasBreak =
      std::ranges::any_of(parts, [](const std::string& part) { return contains(part, "\n"); });
  if ((flat && !isObject) || (width <= kLineWidth && !hasBreak)) return open + join(parts, ", ") + close;
  const std::string inner = '\n' + std::string(indent + 2, ' ');
  return open + inner + join(parts, ',' + inner) + '\n' + std::string(indent, ' ') + close;
}

}  // namespace

/// Receives the parser's events.
class JsonBuilder : public nlohmann::json::json_sax_t {
 public:
  Json build(std::string_view text) {
    const LineCountingIterator begin(text.data(), line_);
    const LineCountingIterator end(text.data() + text.size(), line_);
    nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(result_);
  }

  bool null() override { return finish(placed(Json())); }
  bool boolean(bool value) override { return finish(placed(value)); }
  bool number_integer(number_integer_t value) override { return finish(placed(static_cast<double>(value))); }
  bool number_unsigned(number_unsigned_t value) override {
    return finish(placed(static_cast<double>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return finish(placed(value)); }
  bool string(string_t& value) override { return finish(placed(std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }
  bool end_object() override {
    refuseRepeatedKeys(open_.back());
    return close();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    constexpr std::size_t kLongestDetail = 160;
    std::string_view detail = error.what();
    const std::size_t dash = detail.find(" - ");
    detail.remove_prefix(dash != std::string_view::npos ? dash + 3 : detail.find(' ') + 1);
    placed(Json()).fail(formatText(tr("kein gültiges JSON (%s)"), firstCharacters(detail, kLongestDetail)));
  }

 private:
  Json placed(Json value) {
    value.line_ = line_;
    value.key_ = std::exchange(key_, {});
    return value;
  }

  bool finish(Json value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else {
      open_.back().children_.push_back(std::move(value));
    }
    return true;
  }

  bool open(Json container) {
    open_.push_back(placed(std::move(container)));
    if (open_.size() > kDeepestNesting) open_.back().fail(tr("zu tief verschachtelt"));
    return true;
  }

  bool close() {
    Json container = std::move(open_.back());
    open_.pop_back();
    return finish(std::move(container));
  }

  static void refuseRepeatedKeys(const Json& object) {
    std::vector<const Json*> members;
    members.reserve(object.children_.size());
    for (const Json& member : object.children_) members.push_back(&member);
    std::ranges::stable_sort(members, {}, &Json::key_);
    const auto first = std::ranges::adjacent_find(members, {}, &Json::key_);
    if (first != members.end()) first[1]->fail(tr("der Schlüssel kommt zweimal vor"));
  }

  std::vector<Json> open_;
  std::string key_;
  int line_ = 1;
  Json result_;
};

Json Json::array() {
  Json value;
  value.kind_ = Kind::Array;
  return value;
}

Json Json::object() {
  Json value;
  value.kind_ = Kind::Object;
  return value;
}

Json Json::parse(std::string_view text) { return JsonBuilder().build(text); }

std::string Json::write() const { return writeValue(*this, 0) + '\n'; }

bool Json::boolean() const {
  expect(Kind::Boolean, "true oder false wird erwartet");
  return number_ != 0.0;
}

double Json::number() const {
  expect(Kind::Number, "eine Zahl wird erwartet");
  return number_;
}

double Json::nonNegative() const {
  if (number() < 0.0) fail(tr("die Zahl darf nicht negativ sein"));
  return number_;
}

double Json::measure(double highest) const {
  if (nonNegative() > highest)
    fail(formatText(tr("die Zahl darf nicht größer als %s sein"), toText(highest)));
  return number_;
}

int Json::integer() const {
  const int value = truncateToInt(number());
  if (value != number_) fail(tr("eine ganze Zahl wird erwartet"));
  return value;
}

const std::string& Json::text() const {
  expect(Kind::Text, "ein Text wird erwartet");
  return text_;
}

const std::vector<Json>& Json::items() const {
  expect(Kind::Array, "eine Liste wird erwartet");
  return children_;
}

const std::vector<Json>& Json::members() const {
  expect(Kind::Object, "ein Objekt wird erwartet");
  return children_;
}

const Json* Json::find(std::string_view key) const {
  const auto found = std::ranges::find(members(), key, &Json::key_);
  return found != children_.end() ? &*found : nullptr;
}

const Json& Json::at(std::string_view key) const {
  const Json* member = find(key);
  if (!member) fail(formatText(tr("\"%s\" fehlt"), key));
  return *member;
}

void Json::allowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Json& member : members()) {
    if (std::ranges::find(keys, member.key_) == keys.end()) member.fail(tr("unbekannter Schlüssel"));
  }
}

void Json::fail(std::string_view reason) const {
  const std::string name = key_.empty() ? std::string() : formatText(", \"%s\"", key_);
  throw InputError(formatText(tr("Zeile %d%s: %s"), line_, name, reason));
}

void Json::append(Json item) { children_.push_back(std::move(item)); }

void Json::add(std::string_view key, Json member) {
  member.key_ = key;
  children_.push_back(std::move(member));
}

void Json::expect(Kind kind, std::string_view description) const {
  if (kind_ != kind) fail(tr(description));
}

}  // namespace ravo
