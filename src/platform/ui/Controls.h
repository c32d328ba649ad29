#pragma once

#include <string>
#include <string_view>

#include "platform/ui/CWnd.h"

// Access to the simple controls of a page or dialog. A control that the form lacks is ignored.

namespace ravo {

/// A field, label, button, group box or editable combo box. The text is never read as markup.
void setzeControlText(CWnd& window, int id, std::string_view text);
/// Without leading white space.
std::string getControlText(const CWnd& window, int id);
/// The text as it stands.
std::string GetDlgItemText(const CWnd& window, int id);

/// A check box or radio button.
void setzeCheck(CWnd& window, int id, bool checked);
bool istGecheckt(const CWnd& window, int id);

enum class Font { Standard, Bold };

/// Marks a value that was entered by hand.
constexpr Font rkGetFettFont() { return Font::Bold; }
constexpr Font rkGetStandardFont() { return Font::Standard; }
void setzeControlFont(CWnd& window, int id, Font font);

enum class Anchor { TopLeft = 1, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// A point of the control in screen coordinates; (0, 0) for a missing control.
CPoint getControlAnkerpunkt(const CWnd& window, int id, Anchor anchor);

}  // namespace ravo
