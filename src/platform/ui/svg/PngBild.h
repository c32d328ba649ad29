#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QImage;

namespace ravo {

/// A PNG of an opaque picture: 8-bit RGB, every row filtered against the one above and deflated at the
/// fastest level. A line drawing is mostly rows that repeat, which this makes cheap to write and small. A PDF
/// takes the compressed rows as they are.
QByteArray encodePng(const QImage& picture);

/// Whether these are the bytes of a PNG that `encodePng` made in this process: such a picture is known to be
/// whole, where one from elsewhere has to be decoded to be sure of it. Bytes changed since do not count.
bool isEncodedHere(QByteArrayView png);

}  // namespace ravo
