/*
 * Turns a layout and a data tree into a preamble and a list of bands. The tree becomes Mustache
 * data, the template is rendered through NodeContext with toRichText as its escape, and the result
 * is cut at each band tag. Because the cutting follows the rendering, a section in the template
 * can repeat or leave out whole bands.
 */
#include "platform/print/Layout.h"

#include <kainjow/mustache.hpp>

#include "platform/common/Text.h"
#include "platform/print/CDataTree.h"

namespace ravo {
namespace {

namespace mustache = kainjow::mustache;

constexpr std::string_view kBandTag = "<band";
constexpr std::string_view kTurnableTag = "<turnable>";
constexpr const char* kChildren = "children";

mustache::data toData(const CDataTree& node) {
  mustache::data children(mustache::data::type::list);
  for (const CDataTree& child : node.children()) children.push_back(toData(child));

  mustache::data data(kChildren, children);
  for (const auto& [name, value] : node.values()) {
    // An empty value is left out, so a section on its name is skipped and an inverted one is
    // shown.
    if (!value.empty()) data.set(name, value);
  }
  return data;
}

/// Looks names up in the current node alone. By Mustache's own rule a row without a number would show that of
/// a node above it.
class NodeContext final : public mustache::basic_context<std::string> {
 public:
  explicit NodeContext(const mustache::data& top) : nodes_{&top} {}

  void push(const mustache::data* data) override {
    // Each push must add an entry, because pop() removes one. For data that is no node, such as a
    // text that opens a section, the current node is repeated, so names inside still refer to it.
    nodes_.push_back(data->is_object() ? data : nodes_.back());
  }
  void pop() override { nodes_.pop_back(); }
  const mustache::data* get(const std::string& name) const override {
    // A name without capitals stands for the children, whatever it is: both "rows" and "items" go
    // through them. A value is found only if its name has a capital, such as "Name".
    const bool namesChildren = toLower(name) == name;
    return nodes_.back()->get(namesChildren ? kChildren : name);
  }
  const mustache::data* get_partial(const std::string& /*name*/) const override { return nullptr; }

 private:
  std::vector<const mustache::data*> nodes_;
};

/// Characters of a value's line that a print shows. Laying out a word that is longer than its cell costs
/// the square of its length, and no cell shows more than this.
constexpr std::size_t kLongestLine = 1000;

std::string toRichText(const std::string& value) {
  std::string text = replaceAll(value, "\r", "");
  // Drops line ends at the end of the value. If there is nothing else, npos + 1 wraps to 0 and the
  // whole text goes.
  text.erase(text.find_last_not_of('\n') + 1);
  std::vector<std::string> lines = split(text, '\n');
  for (std::string& line : lines) {
    // Shortened before escaping, so that no escaped character is cut in two.
    const std::string_view shown = firstCharacters(line, kLongestLine);
    line = escapeXml(shown) + (shown.size() < line.size() ? "…" : "");
  }
  return join(lines, "<br>");
}

Band::Kind bandKind(std::string_view attribute) {
  if (attribute == "page") return Band::Kind::Page;
  if (attribute == "head") return Band::Kind::Head;
  // A missing or unknown attribute gives a body band.
  return attribute == "picture" ? Band::Kind::Picture : Band::Kind::Body;
}

}  // namespace

bool isValidLayout(const std::string& layout) {
  return contains(layout, kBandTag) && mustache::mustache(layout).is_valid();
}

FilledLayout fillLayout(const std::string& layout, const CDataTree& top) {
  const mustache::data data = toData(top);
  NodeContext context(data);
  mustache::mustache form(layout);
  form.set_custom_escape(toRichText);
  const std::string text = form.render(context);

  std::size_t tag = text.find(kBandTag);
  const std::string preamble = text.substr(0, tag);
  FilledLayout filled{.preamble = replaceAll(preamble, kTurnableTag, ""),
                      .bands = {},
                      .turnable = contains(preamble, kTurnableTag)};
  while (tag != std::string::npos) {
    const std::size_t start = tag + kBandTag.size();
    tag = text.find(kBandTag, start);
    // For the last band tag is npos, and substr stops at the end of the text.
    const std::string band = text.substr(start, tag - start);
    // "<band picture>" leaves " picture" before the bracket, which is trimmed to give the kind;
    // what follows the bracket is the band's html.
    filled.bands.push_back({bandKind(trim(telStrUtil::SubStrLeftFromFirstOccurence(band, '>'))),
                            telStrUtil::SubStrRightFromFirstOccurence(band, '>')});
  }
  return filled;
}

}  // namespace ravo
