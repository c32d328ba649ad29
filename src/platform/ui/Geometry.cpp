/*
 * Reads and moves the mouse pointer through QCursor, in Qt's global coordinates.
 */
#include "platform/ui/Geometry.h"

#include <QCursor>

namespace ravo {

CPoint GetCursorPos() {
  const QPoint point = QCursor::pos();
  return {point.x(), point.y()};
}

void SetCursorPos(CPoint point) { QCursor::setPos(point.x, point.y); }

}  // namespace ravo
