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

/// Deflates what it is given into a zlib stream, a piece at a time.
class Deflater {
 public:
  Deflater() {
    ok_ =
        deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  bool add(const std::uint8_t* data, std::size_t size, bool last) {
    stream_.next_in = const_cast<Bytef*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    const int flush = last ? Z_FINISH : Z_NO_FLUSH;
    do {
      std::array<std::uint8_t, kPiece> piece{};
      stream_.next_out = piece.data();
      stream_.avail_out = kPiece;
      const int result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR) ok_ = false;
      out_.append(reinterpret_cast<const char*>(piece.data()),
                  static_cast<qsizetype>(kPiece - stream_.avail_out));
    } while (ok_ && (stream_.avail_out == 0 || (last && stream_.avail_in > 0)));
    return ok_;
  }
  const QByteArray& out() const { return out_; }

 private:
  static constexpr int kWindowBits = 15;
  static constexpr int kMemLevel = 8;
  static constexpr std::size_t kPiece = 1 << 16;

  z_stream stream_{};
  bool ok_ = false;
  QByteArray out_;
};

/// The rows, each with its filter byte and the difference of each byte to the one above.
QByteArray deflatedRows(const QImage& rgb) {
  const auto width = static_cast<std::size_t>(rgb.width());
  std::vector<std::uint8_t> row(1 + kChannels * width);
  row[0] = kFilterUp;
  std::vector<QRgb> none(width, 0);
  const QRgb* above = none.data();
  Deflater deflater;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::uint8_t* out = row.data() + 1;
    for (std::size_t x = 0; x < width; ++x) {
      const QRgb pixel = pixels[x];
      const QRgb over = above[x];
      *out++ = static_cast<std::uint8_t>(qRed(pixel) - qRed(over));
      *out++ = static_cast<std::uint8_t>(qGreen(pixel) - qGreen(over));
      *out++ = static_cast<std::uint8_t>(qBlue(pixel) - qBlue(over));
    }
    if (!deflater.add(row.data(), row.size(), y + 1 == rgb.height())) return {};
    above = pixels;
  }
  return deflater.out();
}

}  // namespace

QByteArray encodePng(const QImage& picture) {
  const QImage rgb =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  if (rgb.isNull()) return {};
  const QByteArray packed = deflatedRows(rgb);
  if (packed.isEmpty()) return {};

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
