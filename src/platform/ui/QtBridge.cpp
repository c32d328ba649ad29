/*
 * Converts text, colours and rectangles between the program's own types and Qt's. The helpers for
 * shown text build on displayText(), so line breaks are unified before anything is escaped.
 */
#include "platform/ui/QtBridge.h"

#include <QColor>
#include <QTextDocument>
#include <QWidget>

#include "platform/common/Translation.h"

namespace ravo {

QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

std::string fromQt(const QString& text) { return text.toStdString(); }

QString translated(std::string_view source) { return toQt(tr(source)); }

QColor toQtColor(Color color) {
  // The lowest byte is red: 0xFF8040 gives red 64, green 128 and blue 255.
  const auto channel = [color](int shift) { return static_cast<int>((color >> shift) & 0xFF); };
  return {channel(0), channel(8), channel(16)};
}

CRect screenRect(const QWidget& widget) {
  const QPoint corner = widget.mapToGlobal(QPoint());
  return {corner.x(), corner.y(), corner.x() + widget.width(), corner.y() + widget.height()};
}

// The pair goes first; otherwise "\r\n" would become two line breaks.
QString displayText(std::string_view text) { return toQt(text).replace("\r\n", "\n").replace('\r', '\n'); }

QString captionText(std::string_view text) { return displayText(text).replace('&', "&&").replace('\t', ' '); }

QString toolTipText(std::string_view text) {
  return text.empty() ? QString() : Qt::convertFromPlainText(displayText(text));
}

}  // namespace ravo
