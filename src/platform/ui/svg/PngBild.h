#pragma once

#include <QByteArray>

class QImage;

namespace ravo {

/// A PNG of an opaque picture: 8-bit RGB, every row filtered against the one above and deflated at the
/// fastest level. A line drawing is mostly rows that repeat, which this makes cheap to write and small. A PDF
/// takes the compressed rows as they are.
QByteArray encodePng(const QImage& picture);

}  // namespace ravo
