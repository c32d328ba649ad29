#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ui/CWnd.h"

class QColor;
class QString;

// Helpers for the code that does see Qt.

namespace ravo {

/// The property that holds a control's id in a form.
inline constexpr const char* kControlIdProperty = "id";
/// The property of a picture window that names the file it shows.
inline constexpr const char* kPicturePathProperty = "picturePath";

QString toQt(std::string_view text);
std::string fromQt(const QString& text);
/// tr() as a QString.
QString translated(std::string_view source);
QColor toQtColor(Color color);
CRect screenRect(const QWidget& widget);

/// With "\n" for every kind of line break.
QString displayText(std::string_view text);
/// For buttons, tabs and menus, which would read "&" as a mnemonic.
QString captionText(std::string_view text);
/// For tool tips, which would read markup.
QString toolTipText(std::string_view text);

/// Creates an object that a Qt parent owns: one among the arguments, or the one that it is added to next.
template <class T, class... Arguments>
T* makeChild(Arguments&&... arguments) {
  return std::make_unique<T>(std::forward<Arguments>(arguments)...).release();
}

/// The control that a wrapper stands for. A form without it is a programming error.
template <class Widget>
Widget& requireControl(const CWnd& window, int id) {
  auto* control = dynamic_cast<Widget*>(window.GetDlgItem(id));
  if (!control) throw std::logic_error("the form has no fitting control with the id " + std::to_string(id));
  return *control;
}

}  // namespace ravo
