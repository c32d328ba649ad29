/*
 * Moves values between a window's controls and variables, with the same functions serving both
 * directions. Number fields keep their last accepted text and exact value as properties of the
 * widget: loading writes them through showNumber(), saving compares and updates them in
 * readNumber(). A refused text sets the failure flag in CDataExchange, which CWnd::UpdateData()
 * reports.
 */
#include "platform/ui/DataExchange.h"

#include <QLineEdit>
#include <QVariant>
#include <cmath>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

// A number field remembers its last good text and the exact value behind it.
constexpr const char* kGoodText = "goodText";
constexpr const char* kGoodValue = "goodValue";

using Entry = std::optional<double>;

/// What a number field accepts. `parse` gives nothing for a text that it refuses.
struct NumberRule {
  // Two layers: an empty outer optional is a refusal, while an outer one holding an empty Entry is
  // an accepted blank field.
  std::function<std::optional<Entry>(std::string_view)> parse;
  std::string refusal;
};

void remember(QWidget& field, const std::string& text, Entry value) {
  field.setProperty(kGoodText, toQt(text));
  field.setProperty(kGoodValue, value ? QVariant(*value) : QVariant());
}

void showNumber(CWnd& window, int id, const std::string& text, Entry value) {
  setzeControlText(window, id, text);
  if (QWidget* field = window.GetDlgItem(id)) remember(*field, text, value);
}

/// Gives `fallback` for a field that is missing or has never held a number.
Entry readNumber(CDataExchange& dx, int id, const NumberRule& rule, Entry fallback) {
  CWnd& window = dx.window();
  QWidget* field = window.GetDlgItem(id);
  if (!field) return fallback;

  const std::string text = GetDlgItemText(window, id);
  const std::string goodText = fromQt(field->property(kGoodText).toString());
  const QVariant goodValue = field->property(kGoodValue);
  const Entry lastGood = goodValue.isValid() ? goodValue.toDouble() : fallback;
  // The display rounds, so an untouched field must not be parsed: 1.23456 shows as "1,23" and
  // still gives 1.23456, while typing "1,23" anew gives 1.23.
  if (text == goodText && !window.IsEdited(id)) return lastGood;

  if (const std::optional<Entry> entered = rule.parse(text)) {
    remember(*field, text, *entered);
    return *entered;
  }
  // The good text goes back before the notice, so an exchange started while the notice is up finds
  // nothing to refuse. This also clears the edited mark.
  setzeControlText(window, id, goodText);
  dx.Fail();
  showNotice(rule.refusal);
  return lastGood;
}

std::optional<Entry> parseReal(std::string_view text) {
  // Returning `number` unchecked would wrap an empty one as an accepted blank.
  if (const Entry number = parseEnteredNumber(text)) return number;
  return std::nullopt;
}

std::optional<Entry> parseInteger(std::string_view text) {
  const Entry number = parseEnteredNumber(text);
  // "2,0" passes; "2,5" truncates to 2 and is refused.
  if (number && *number == truncateToInt(*number)) return number;
  return std::nullopt;
}

std::optional<Entry> parseMeasure(std::string_view text, std::string_view unit, double highest) {
  text = trim(text);
  if (text.ends_with(unit)) text.remove_suffix(unit.size());
  // Tested after the unit is gone, so the unit alone counts as blank, like an empty field.
  if (text.empty()) return std::make_optional<Entry>();
  const Entry number = parseEnteredNumber(text);
  if (number && *number >= 0.0 && *number <= highest) return number;
  return std::nullopt;
}

}  // namespace

std::string rangeRefusal(double lowest, double highest) {
  return formatText(tr("Bitte geben Sie eine Zahl von %s bis %s ein."), numberText(lowest),
                    numberText(highest));
}

bool isEntryInRange(double value, double lowest, double highest) {
  // Both bounds belong to the range; NaN fails the comparisons and is refused.
  if (value >= lowest && value <= highest) return true;
  showNotice(rangeRefusal(lowest, highest));
  return false;
}

// When saving, a missing control leaves the variable as it was.
void DDX_Text(CDataExchange& dx, int id, std::string& text) {
  if (dx.loading()) {
    setzeControlText(dx.window(), id, text);
  } else if (dx.window().GetDlgItem(id)) {
    text = GetDlgItemText(dx.window(), id);
  }
}

void DDX_Check(CDataExchange& dx, int id, bool& checked) {
  if (dx.loading()) {
    setzeCheck(dx.window(), id, checked);
  } else if (dx.window().GetDlgItem(id)) {
    checked = istGecheckt(dx.window(), id);
  }
}

void DDX_Text(CDataExchange& dx, int id, int& value) {
  if (dx.loading()) return showNumber(dx.window(), id, std::to_string(value), value);
  const Entry entry = readNumber(dx, id, {parseInteger, tr("Bitte geben Sie eine ganze Zahl ein.")}, value);
  value = truncateToInt(entry.value_or(value));
}

void DDX_BFText(CDataExchange& dx, int id, double& value) {
  if (dx.loading()) return showNumber(dx.window(), id, numberText(value), value);
  value = readNumber(dx, id, {parseReal, tr("Bitte geben Sie eine Zahl ein.")}, value).value_or(value);
}

void DDX_BFText(CDataExchange& dx, int id, double& value, double highest) {
  DDX_BFText(dx, id, value, -highest, highest);
}

void DDX_BFText(CDataExchange& dx, int id, double& value, double lowest, double highest) {
  // Loading checks no range, and an untouched field is not parsed, so a loaded value outside the
  // range comes back unchanged.
  if (dx.loading()) return DDX_BFText(dx, id, value);
  const auto parse = [lowest, highest](std::string_view text) -> std::optional<Entry> {
    const std::optional<Entry> number = parseReal(text);
    // The second dereference relies on parseReal() never accepting a blank.
    return number && **number >= lowest && **number <= highest ? number : std::nullopt;
  };
  value = readNumber(dx, id, {parse, rangeRefusal(lowest, highest)}, value).value_or(value);
}

void DDX_Einheit(CDataExchange& dx, int id, std::optional<double>& value, std::string_view unit,
                 double highest) {
  if (dx.loading()) {
    if (auto* field = qobject_cast<QLineEdit*>(dx.window().GetDlgItem(id)))
      field->setPlaceholderText(toQt(unit));
    return showNumber(dx.window(), id, value ? formatText("%s %s", numberText(*value), unit) : "", value);
  }
  const auto parse = [unit, highest](std::string_view text) { return parseMeasure(text, unit, highest); };
  // No value_or() here: a blank field must reach `value` as empty.
  value = readNumber(dx, id, {parse, rangeRefusal(0.0, highest)}, value);
}

std::string numberText(double value) {
  std::string text = formatText("%.2f", value);
  if (contains(text, ".")) {
    // 2.5 goes from "2.50" to "2.5", and 3 from "3.00" by way of "3." to "3".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  // -0.001 rounds to "-0.00" and would otherwise show as "-0".
  return text == "-0" ? "0" : replaceAll(text, ".", ",");
}

std::optional<double> parseEnteredNumber(std::string_view text) {
  // A point is a decimal mark too, not a thousands separator: "1.234" stays just above 1.
  return parseDouble(replaceAll(trim(text), ",", "."));
}

}  // namespace ravo
