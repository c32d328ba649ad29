/*
 * Writes values as text fields and reads them back in order, with next_ as the shared position.
 * Reads of bool go through int, and int and range reads go through double, so one place decides
 * what counts as a number. Running out of fields merely returns false, while an unsuitable field
 * also records a rejection.
 */
#include "platform/common/CProAttBase.h"

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {

void CProAttBase::setSubString(int value) { fields_.push_back(std::to_string(value)); }

void CProAttBase::setSubString(double value) { fields_.push_back(toText(value)); }

void CProAttBase::setSubString(std::string_view value) { fields_.emplace_back(value); }

bool CProAttBase::getSubString(std::string& value) {
  if (remaining() == 0) return false;
  value = fields_[next_++];
  return true;
}

bool CProAttBase::getSubString(double& value) {
  if (remaining() == 0) return false;
  // The position moves on even when the field is no number.
  const std::optional<double> number = parseDouble(fields_[next_++]);
  if (!number) {
    reject(tr("eine endliche Zahl wird erwartet"));
    return false;
  }
  value = *number;
  return true;
}

bool CProAttBase::getSubString(int& value) {
  double number = 0.0;
  if (!getSubString(number)) return false;
  value = truncateToInt(number);
  return true;
}

bool CProAttBase::getSubString(bool& value) {
  int number = 0;
  if (!getSubString(number)) return false;
  value = number != 0;
  return true;
}

bool CProAttBase::getInRange(double& value, double lowest, double highest) {
  double number = 0.0;
  if (!getSubString(number)) return false;
  // Both limits are allowed values, and `value` changes only after the check.
  if (number < lowest || number > highest) {
    reject(formatText(tr("die Zahl muss zwischen %s und %s liegen"), toText(lowest), toText(highest)));
    return false;
  }
  value = number;
  return true;
}

void CProAttBase::reject(std::string_view reason) {
  // Later reasons are dropped. next_ is already past the field just read, so the first field is
  // reported as 1.
  if (rejection_.empty()) rejection_ = formatText(tr("Feld %d: %s"), next_, reason);
}

}  // namespace ravo
