#include "platform/ui/svg/PngBild.h"

#include <zlib.h>

#include <QCryptographicHash>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <utility>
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

/// Deflates what it is given into raw deflate blocks, a piece at a time; the pieces of one picture are joined
/// into one zlib stream. Each but the last ends on a byte with an empty stored block, so that they may follow
/// each other.
class Deflater {
 public:
  Deflater() {
    ok_ = deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, kRawWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) ==
          Z_OK;
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  bool add(const std::uint8_t* data, std::size_t size, int flush) {
    checksum_ = adler32_z(checksum_, data, size);
    stream_.next_in = const_cast<Bytef*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    do {
      std::array<std::uint8_t, kPiece> piece{};
      stream_.next_out = piece.data();
      stream_.avail_out = kPiece;
      const int result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR) ok_ = false;
      out_.append(reinterpret_cast<const char*>(piece.data()),
                  static_cast<qsizetype>(kPiece - stream_.avail_out));
    } while (ok_ && (stream_.avail_out == 0 || stream_.avail_in > 0));
    return ok_;
  }
  bool ok() const { return ok_; }
  const QByteArray& out() const { return out_; }
  /// The Adler-32 sum of what was added, begun at 1 as zlib's.
  uLong checksum() const { return checksum_; }

 private:
  static constexpr int kRawWindowBits = -15;
  static constexpr int kMemLevel = 8;
  static constexpr std::size_t kPiece = 1 << 16;

  z_stream stream_{};
  bool ok_ = false;
  uLong checksum_ = adler32_z(0, nullptr, 0);
  QByteArray out_;
};

/// Rows `first` to `end` (exclusive), each with its filter byte and the difference of each byte to the one
/// above, deflated.
void deflateBand(const QImage& rgb, int first, int end, Deflater& deflater) {
  const auto width = static_cast<std::size_t>(rgb.width());
  std::vector<std::uint8_t> row(1 + kChannels * width);
  row[0] = kFilterUp;
  std::vector<QRgb> none(width, 0);
  const QRgb* above = first == 0 ? none.data() : reinterpret_cast<const QRgb*>(rgb.constScanLine(first - 1));
  const bool lastBand = end == rgb.height();
  for (int y = first; y < end; ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::uint8_t* out = row.data() + 1;
    for (std::size_t x = 0; x < width; ++x) {
      const QRgb pixel = pixels[x];
      const QRgb over = above[x];
      *out++ = static_cast<std::uint8_t>(qRed(pixel) - qRed(over));
      *out++ = static_cast<std::uint8_t>(qGreen(pixel) - qGreen(over));
      *out++ = static_cast<std::uint8_t>(qBlue(pixel) - qBlue(over));
    }
    const int flush = y + 1 < end ? Z_NO_FLUSH : (lastBand ? Z_FINISH : Z_SYNC_FLUSH);
    if (!deflater.add(row.data(), row.size(), flush)) return;
    above = pixels;
  }
}

/// The zlib stream of the filtered rows. A large picture is deflated in bands side by side, each band on its
/// own, which costs a few bytes of the stream and keeps the rows as they are.
QByteArray deflatedRows(const QImage& rgb) {
  constexpr int kRowsPerBand = 256;
  constexpr unsigned kMaxBands = 8;
  const auto height = static_cast<unsigned>(rgb.height());
  const unsigned bands =
      std::clamp(height / kRowsPerBand, 1U, std::clamp(std::thread::hardware_concurrency(), 1U, kMaxBands));
  std::vector<Deflater> deflaters(bands);
  {
    std::vector<std::jthread> threads;
    for (unsigned band = 1; band < bands; ++band) {
      threads.emplace_back([&, band] {
        deflateBand(rgb, static_cast<int>(height * band / bands),
                    static_cast<int>(height * (band + 1) / bands), deflaters[band]);
      });
    }
    deflateBand(rgb, 0, static_cast<int>(height / bands), deflaters[0]);
  }
  // A zlib header for a 32 KB window at the fastest level, whose check bits make it a multiple of 31.
  QByteArray stream("\x78\x01", 2);
  uLong checksum = deflaters[0].checksum();
  for (unsigned band = 0; band < bands; ++band) {
    if (!deflaters[band].ok()) return {};
    stream.append(deflaters[band].out());
    if (band > 0) {
      checksum = adler32_combine(checksum, deflaters[band].checksum(),
                                 static_cast<z_off_t>(height * (band + 1) / bands - height * band / bands) *
                                     static_cast<z_off_t>(1 + kChannels * rgb.width()));
    }
  }
  appendBigEndian(stream, static_cast<std::uint32_t>(checksum));
  return stream;
}

/// The pictures that `encodePng` made, each by a digest of its bytes: far quicker to take than inflating the
/// picture.
class Encoded {
 public:
  static Encoded& instance() {
    static Encoded encoded;
    return encoded;
  }
  void add(QByteArrayView png) {
    QByteArray made = digest(png);
    const std::scoped_lock lock(mutex_);
    digests_.insert(std::move(made));
  }
  bool contains(QByteArrayView png) const {
    const QByteArray sought = digest(png);
    const std::scoped_lock lock(mutex_);
    return digests_.contains(sought);
  }

 private:
  static QByteArray digest(QByteArrayView png) {
    return QCryptographicHash::hash(png, QCryptographicHash::Blake2b_256);
  }

  mutable std::mutex mutex_;
  std::set<QByteArray> digests_;
};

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
  Encoded::instance().add(png);
  return png;
}

bool isEncodedHere(QByteArrayView png) { return Encoded::instance().contains(png); }

}  // namespace ravo
