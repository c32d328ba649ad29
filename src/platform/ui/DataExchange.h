#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ravo {

class CWnd;

enum class Exchange {
  /// Fills the controls.
  Load,
  /// Reads them back.
  Save
};

/// One run of a window's DoDataExchange().
class CDataExchange {
 public:
  CDataExchange(CWnd& window, Exchange direction) : window_(window), direction_(direction) {}

  CWnd& window() const { return window_; }
  bool loading() const { return direction_ == Exchange::Load; }
  bool saving() const { return direction_ == Exchange::Save; }

  /// Refuses the entries. The exchange runs on to its end, but a dialog stays open.
  void Fail() { failed_ = true; }
  bool failed() const { return failed_; }

 private:
  CWnd& window_;
  Exchange direction_;
  bool failed_ = false;
};

/// A text of several lines comes back with "\r\n" between them.
void DDX_Text(CDataExchange& dx, int id, std::string& text);
void DDX_Check(CDataExchange& dx, int id, bool& checked);

// Number fields. An untouched field gives back exactly the value that was loaded. So does one that holds no
// finite number, after the user was told, the old text put back and the exchange failed.

void DDX_Text(CDataExchange& dx, int id, int& value);
void DDX_BFText(CDataExchange& dx, int id, double& value);
/// A number that lies within `highest` of 0 either way.
void DDX_BFText(CDataExchange& dx, int id, double& value, double highest);
/// A number from `lowest` to `highest`.
void DDX_BFText(CDataExchange& dx, int id, double& value, double lowest, double highest);
/// A measure with its unit, "2,5 m". It may be empty, but neither negative nor above `highest`.
void DDX_Einheit(CDataExchange& dx, int id, std::optional<double>& value, std::string_view unit,
                 double highest);

/// As fields and grids show a number: a decimal comma and up to two decimals.
std::string numberText(double value);
/// What the user is told of a number outside that range, in a field or a grid cell.
std::string rangeRefusal(double lowest, double highest);
/// Whether a number that was entered lies within the range. The user is told when it does not.
bool isEntryInRange(double value, double lowest, double highest);
/// The finite number that the user has typed, with a comma or a point.
std::optional<double> parseEnteredNumber(std::string_view text);

}  // namespace ravo
