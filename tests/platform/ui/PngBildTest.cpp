#include <gmock/gmock.h>
#include <zlib.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "platform/ui/svg/PngBild.h"

namespace ravo {
namespace {

std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (qsizetype i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

/// The data of the file's one IDAT chunk.
QByteArray imageData(const QByteArray& png) {
  for (qsizetype at = 8; at + 8 <= png.size();) {
    const auto length = static_cast<qsizetype>(bigEndian(png, at));
    if (png.mid(at + 4, 4) == "IDAT") return png.mid(at + 8, length);
    at += 12 + length;
  }
  return {};
}

// Tall pictures are deflated in bands side by side: every band must join the one stream, with the rows of the
// band above as the rows that its first row is filtered against, and one checksum over all.
TEST(Png, EveryRowOfATallPictureReadsBackAsPaintedAndTheStreamsChecksumHolds) {
  for (const QSize size : {QSize(1, 1), QSize(777, 1), QSize(5, 3000), QSize(301, 2049)}) {
    QImage painted(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x)
        painted.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13) % 256, x % 256));
    }
    const QByteArray png = encodePng(painted);
    const QImage read = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), size);
    EXPECT_EQ(read, painted) << size.width() << "x" << size.height();

    const QByteArray data = imageData(png);
    std::vector<Bytef> rows(static_cast<std::size_t>(size.height()) * (1 + 3 * size.width()));
    uLongf length = rows.size();
    EXPECT_EQ(uncompress(rows.data(), &length, reinterpret_cast<const Bytef*>(data.constData()),
                         static_cast<uLong>(data.size())),
              Z_OK)
        << size.width() << "x" << size.height();
    EXPECT_EQ(length, rows.size());
  }
}

}  // namespace
}  // namespace ravo
