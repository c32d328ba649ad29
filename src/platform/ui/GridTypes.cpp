/*
 * Fills in the answer to a grid's request for a cell. Each setter replaces the whole value and
 * marks the request handled, so the last call wins.
 */
#include "platform/ui/GridTypes.h"

#include <algorithm>

#include "platform/common/Text.h"

namespace ravo {

void CellRequest::setNumber(double number) {
  value = {.kind = CellValue::Kind::Number, .number = number};
  handled = true;
}

void CellRequest::setNumber(double number, int decimals) {
  value = {.kind = CellValue::Kind::Number, .number = number, .decimals = std::max(decimals, 0)};
  handled = true;
}

void CellRequest::setPicture(int index) {
  value = {.kind = CellValue::Kind::Picture, .picture = index};
  handled = true;
}

void CellRequest::setText(std::string_view text) {
  // "a|x||y" gives the text "a" and the choices "x" and "y".
  const std::vector<std::string> fields = split(text, '|');
  // Must come before the choices are assigned, since it replaces the whole value.
  setPlainText(fields.front());
  value.choices.assign(fields.begin() + 1, fields.end());
  std::erase(value.choices, "");
}

void CellRequest::setPlainText(std::string_view text) {
  value = {.kind = CellValue::Kind::Text, .text = std::string(text)};
  handled = true;
}

}  // namespace ravo
