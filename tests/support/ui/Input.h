#pragma once

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QWidget;

// The events that the drivers are made of.

namespace ravo {

/// Throws when the condition does not hold.
void require(bool condition, const std::string& complaint);

/// The index of the entry that equals the text, else of the first that contains it. Throws when there is
/// none.
int findEntry(const std::vector<std::string>& entries, std::string_view text);

/// Activates the widget's window, too: only there does the focus send its events.
void giveFocus(QWidget& widget);
void pressKey(QWidget& widget, std::string_view key);
/// Types over all that the field holds.
void typeOver(QWidget& field, std::string_view text);
void activateEntry(QComboBox& box, int index);

}  // namespace ravo
