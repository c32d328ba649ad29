#include "platform/ui/svg/PngBild.h"

#include <zlib.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ravo {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kTruecolour = 2;
constexpr std::uint8_t kFilterUp = 2;
constexpr int kChannels = 3;

void appendBigEndian(QByteArray& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

void appendChunk(QByteArray& png, std::string_view type, const QByteArray& data) {
  appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const qsizetype start = png.size();
  png.append(type.data(), static_cast<qsizetype>(type.size()));
  png.append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(png.constData() + start);
  appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - start))));
}

/// Each row with its filter byte: the difference to the row above, byte by byte.
std::vector<std::uint8_t> filteredRows(const QImage& rgb) {
  const auto width = static_cast<std::size_t>(rgb.width());
  const std::size_t rowBytes = kChannels * width;
  std::vector<std::uint8_t> rows((rowBytes + 1) * static_cast<std::size_t>(rgb.height()));
  const std::vector<std::uint8_t> none(rowBytes, 0);
  const std::uint8_t* above = none.data();
  std::uint8_t* out = rows.data();
  for (int y = 0; y < rgb.height(); ++y) {
    const std::uint8_t* row = rgb.constScanLine(y);
    *out++ = kFilterUp;
    for (std::size_t i = 0; i < rowBytes; ++i) *out++ = static_cast<std::uint8_t>(row[i] - above[i]);
    above = row;
  }
  return rows;
}

}  // namespace

QByteArray encodePng(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) return {};
  const std::vector<std::uint8_t> rows = filteredRows(rgb);

  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  QByteArray packed(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(),
                static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  packed.truncate(static_cast<qsizetype>(packedSize));

  QByteArray header;
  appendBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
  appendBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
  // Bit depth, colour type, then deflate, adaptive filtering and no interlace, each numbered 0.
  for (const std::uint8_t field : std::array<std::uint8_t, 5>{kBitDepth, kTruecolour, 0, 0, 0})
    header.append(static_cast<char>(field));

  QByteArray png(kSignature.data(), static_cast<qsizetype>(kSignature.size()));
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

}  // namespace ravo
