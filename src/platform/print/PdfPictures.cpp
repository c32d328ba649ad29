#include "platform/print/PdfPictures.h"

#include <zlib.h>
// libjpeg's header needs the declarations of <cstdio> before it.
#include <jpeglib.h>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>

#include "platform/common/Files.h"
#include "platform/ui/svg/PngBild.h"

namespace ravo {
namespace {

std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (qsizetype i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

QByteArray colourSpace(int channels) {
  return channels == 1 ? "/DeviceGray" : channels == 3 ? "/DeviceRGB" : QByteArray();
}

/// Whether the compressed rows of a PNG inflate whole, to the bytes that its header promises: a PDF reader
/// that meets a damaged stream shows nothing of the picture, and no page after it.
bool inflatesWhole(const QByteArray& rows, std::uint64_t expected) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  // zlib only reads its input.
  stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(rows.constData()));
  stream.avail_in = static_cast<uInt>(rows.size());
  std::array<Bytef, std::size_t{1} << 16> discarded{};
  std::uint64_t inflated = 0;
  int result = Z_OK;
  while (result == Z_OK && inflated <= expected) {
    stream.next_out = discarded.data();
    stream.avail_out = static_cast<uInt>(discarded.size());
    result = inflate(&stream, Z_NO_FLUSH);
    inflated += discarded.size() - stream.avail_out;
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END && inflated == expected;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf exit;
};

/// Whether every scan of a JPEG decodes whole, without a warning of libjpeg's such as a scan that ends early:
/// a PDF reader would show such a picture grey or not at all. Only the coefficients are decoded, which is
/// most of what a check can find and a fraction of the time of painting the picture.
bool decodesWhole(const QByteArray& file) {
  jpeg_decompress_struct decoder{};
  JpegErrors errors{};
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = [](j_common_ptr common) {
    std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->exit, 1);  // NOLINT
  };
  errors.manager.output_message = [](j_common_ptr /*common*/) {};
  // Nothing with a destructor lives between here and the calls that may jump back.
  if (setjmp(errors.exit) != 0) {  // NOLINT
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.constData()),
               static_cast<unsigned long>(file.size()));
  const bool whole = jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK &&
                     jpeg_read_coefficients(&decoder) != nullptr && errors.manager.num_warnings == 0;
  jpeg_destroy_decompress(&decoder);
  return whole;
}

/// A grey, RGB or palette PNG without transparency and without interlacing: its compressed rows, which a
/// PDF's Flate filter reads with the PNG predictors.
std::optional<std::pair<QByteArray, QByteArray>> fromPng(const QByteArray& file) {
  constexpr qsizetype kHeaderEnd = 8 + 8 + 13;
  enum : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3 };
  if (file.size() < kHeaderEnd + 4 || !file.startsWith("\x89PNG\r\n\x1a\n") || file.mid(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = bigEndian(file, 16);
  const std::uint32_t height = bigEndian(file, 20);
  const auto depth = static_cast<std::uint8_t>(file[24]);
  const auto type = static_cast<std::uint8_t>(file[25]);
  const bool interlaced = file[28] != 0;
  const bool fewBits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
  const bool readable = type == kRgb ? depth == 8 : (type == kGrey || type == kPalette) && fewBits;
  constexpr std::uint32_t kLongestSide = 0x7FFFFFFF;
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide || !readable || interlaced) {
    return std::nullopt;
  }

  QByteArray rows;
  QByteArray palette;
  bool ended = false;
  for (qsizetype at = 8; at + 12 <= file.size();) {
    const qsizetype length = bigEndian(file, at);
    const QByteArray chunk = file.mid(at + 4, 4);
    if (at + 12 + length > file.size()) return std::nullopt;
    // A damaged file is left to Qt, which paints what it can read of it, rather than copied into the PDF.
    const auto* checked = reinterpret_cast<const Bytef*>(file.constData() + at + 4);
    if (crc32(0, checked, static_cast<uInt>(length + 4)) != bigEndian(file, at + 8 + length))
      return std::nullopt;
    if (chunk == "tRNS") return std::nullopt;
    if (chunk == "IDAT") rows.append(file.constData() + at + 8, length);
    if (chunk == "PLTE") palette = file.mid(at + 8, length);
    if (chunk == "IEND") {
      ended = true;
      break;
    }
    at += 12 + length;
  }
  if (!ended) return std::nullopt;
  constexpr int kPaletteEntry = 3;
  const qsizetype colours = palette.size() / kPaletteEntry;
  if (rows.isEmpty() || (type == kPalette && (colours == 0 || palette.size() % kPaletteEntry != 0))) {
    return std::nullopt;
  }
  const int channels = type == kRgb ? 3 : 1;
  // Each row begins with the byte of its filter.
  const std::uint64_t rowBytes = (std::uint64_t{width} * channels * depth + 7) / 8 + 1;
  // A plan's picture as this program has just encoded it is whole; inflating it would take most of the time
  // that putting it into the PDF takes.
  if (!isEncodedHere(file) && !inflatesWhole(rows, rowBytes * height)) return std::nullopt;
  const QByteArray space = type == kPalette ? "[/Indexed /DeviceRGB " + QByteArray::number(colours - 1) +
                                                  " <" + palette.toHex() + ">]"
                                            : colourSpace(channels);
  const QByteArray bits = QByteArray::number(depth);
  const QByteArray entries = "/Width " + QByteArray::number(width) + "\n/Height " +
                             QByteArray::number(height) + "\n/BitsPerComponent " + bits + "\n/ColorSpace " +
                             space + "\n/Filter /FlateDecode\n/DecodeParms << /Predictor 15 /Colors " +
                             QByteArray::number(channels) + " /BitsPerComponent " + bits + " /Columns " +
                             QByteArray::number(width) + " >>\n";
  return std::pair(entries, rows);
}

/// A grey or RGB JPEG, which a PDF's DCT filter reads whole.
std::optional<std::pair<QByteArray, QByteArray>> fromJpeg(const QByteArray& file) {
  if (!file.startsWith("\xFF\xD8")) return std::nullopt;
  for (qsizetype at = 2; at + 4 <= file.size();) {
    if (static_cast<std::uint8_t>(file[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(file[at + 1]);
    const qsizetype length =
        (static_cast<std::uint8_t>(file[at + 2]) << 8) | static_cast<std::uint8_t>(file[at + 3]);
    // The frame headers of baseline, extended and progressive Huffman coding, which every reader knows.
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      if (at + 10 > file.size()) return std::nullopt;
      const int precision = static_cast<std::uint8_t>(file[at + 4]);
      const int height =
          (static_cast<std::uint8_t>(file[at + 5]) << 8) | static_cast<std::uint8_t>(file[at + 6]);
      const int width =
          (static_cast<std::uint8_t>(file[at + 7]) << 8) | static_cast<std::uint8_t>(file[at + 8]);
      const int channels = static_cast<std::uint8_t>(file[at + 9]);
      if (precision != 8 || width == 0 || height == 0 || colourSpace(channels).isEmpty()) return std::nullopt;
      // The coded data hold no marker, so a file cut off lacks the end after its frame.
      if (file.indexOf("\xFF\xD9", at) < 0 || !decodesWhole(file)) return std::nullopt;
      const QByteArray entries = "/Width " + QByteArray::number(width) + "\n/Height " +
                                 QByteArray::number(height) + "\n/BitsPerComponent 8\n/ColorSpace " +
                                 colourSpace(channels) + "\n/Filter /DCTDecode\n";
      return std::pair(entries, file);
    }
    // Another frame, such as arithmetic or lossless coding, or the scan without a frame before it.
    if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
        marker == 0xDA) {
      return std::nullopt;
    }
    at += 2 + length;
  }
  return std::nullopt;
}

/// Appends the next `count` bytes of the file; false where the file ends before them, or where that would
/// make it larger than any file is read. A length beyond the file's end takes no room.
bool readMore(QFile& file, qint64 count, QByteArray& bytes) {
  if (count < 0 || count > file.size() - file.pos() ||
      static_cast<std::uint64_t>(bytes.size()) + static_cast<std::uint64_t>(count) > kLargestFile)
    return false;
  const QByteArray read = file.read(count);
  bytes.append(read);
  return read.size() == count;
}

/// A PNG file up to the end of its last chunk, which its chunks' lengths give.
std::optional<QByteArray> readPng(QFile& file, QByteArray bytes) {
  while (readMore(file, 8, bytes)) {
    const qsizetype head = bytes.size() - 8;
    if (!readMore(file, qint64{bigEndian(bytes, head)} + 4, bytes)) return std::nullopt;
    if (bytes.mid(head + 4, 4) == "IEND") return bytes;
  }
  return std::nullopt;
}

/// A JPEG file up to its end marker: its segments by their lengths, then its coded data, which hold no
/// marker, up to the first end marker behind them.
std::optional<QByteArray> readJpeg(QFile& file, QByteArray bytes) {
  constexpr std::uint8_t kStartOfScan = 0xDA;
  while (readMore(file, 4, bytes)) {
    const qsizetype head = bytes.size() - 4;
    if (static_cast<std::uint8_t>(bytes[head]) != 0xFF) return std::nullopt;
    const qint64 length =
        (static_cast<std::uint8_t>(bytes[head + 2]) << 8) | static_cast<std::uint8_t>(bytes[head + 3]);
    if (!readMore(file, length - 2, bytes)) return std::nullopt;
    if (static_cast<std::uint8_t>(bytes[head + 1]) == kStartOfScan) break;
  }
  constexpr qint64 kBlock = qint64{1} << 16;
  for (qsizetype searched = bytes.size() - 1; !file.atEnd(); searched = bytes.size() - 1) {
    if (!readMore(file, std::min(kBlock, file.size() - file.pos()), bytes)) return std::nullopt;
    if (const qsizetype end = bytes.indexOf("\xFF\xD9", searched); end >= 0) return bytes.left(end + 2);
  }
  return std::nullopt;
}

/// The bytes of a PNG or a JPEG file, as far as its header and its own structure say that the picture goes.
/// A file padded far beyond it is not read further.
std::optional<QByteArray> readPictureFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes;
  if (!readMore(file, 2, bytes)) return std::nullopt;
  if (bytes == "\xFF\xD8") return readJpeg(file, bytes);
  if (!readMore(file, 6, bytes) || bytes != "\x89PNG\r\n\x1a\n") return std::nullopt;
  return readPng(file, bytes);
}

/// Where each object begins in a PDF that Qt wrote, by the table at its end.
struct CrossReferences {
  qsizetype table = -1;
  std::vector<qsizetype> offsets;
};

std::optional<CrossReferences> readCrossReferences(const QByteArray& pdf) {
  constexpr qsizetype kEntry = 20;
  CrossReferences references;
  references.table = pdf.lastIndexOf("\nxref\n");
  if (references.table < 0) return std::nullopt;
  const qsizetype firstLine = pdf.indexOf('\n', references.table + 6);
  const QList<QByteArray> range = pdf.mid(references.table + 6, firstLine - references.table - 6).split(' ');
  if (range.size() != 2 || range[0] != "0") return std::nullopt;
  bool ok = false;
  const int count = range[1].toInt(&ok);
  if (!ok || firstLine + 1 + count * kEntry > pdf.size()) return std::nullopt;
  for (int i = 0; i < count; ++i)
    references.offsets.push_back(pdf.mid(firstLine + 1 + i * kEntry, 10).toLongLong());
  ++references.table;
  return references;
}

}  // namespace

QSize pictureFileSize(const QString& path) {
  if (path.isEmpty()) return {};
  return QImageReader(path).size();
}

QImage PdfPictures::standIn(const QString& path) {
  if (const auto known = standIns_.find(path); known != standIns_.end()) return known->second;
  const std::optional<QByteArray> bytes = readPictureFile(path);
  if (!bytes) return {};
  std::optional<std::pair<QByteArray, QByteArray>> encoded = fromPng(*bytes);
  if (!encoded) encoded = fromJpeg(*bytes);
  if (!encoded) return {};
  pictures_.push_back({std::move(encoded->first), std::move(encoded->second)});
  QImage standIn(kStandInWidth, static_cast<int>(pictures_.size()), QImage::Format_RGB32);
  standIn.fill(Qt::white);
  standIns_.emplace(path, standIn);
  return standIn;
}

std::optional<QByteArray> PdfPictures::embed(const QByteArray& pdf) const {
  if (pictures_.empty()) return pdf;
  const std::optional<CrossReferences> references = readCrossReferences(pdf);
  if (!references) return std::nullopt;

  // The objects that are stand-ins, by where they begin.
  std::map<qsizetype, const Picture*> replaced;
  std::set<qsizetype> found;
  static_assert(kStandInWidth == 1, "the head below names the width");
  constexpr std::string_view kStandInHead = "<<\n/Type /XObject\n/Subtype /Image\n/Width 1\n/Height ";
  for (std::size_t object = 1; object < references->offsets.size(); ++object) {
    const qsizetype at = references->offsets[object];
    const qsizetype head = pdf.indexOf('\n', at) + 1;
    if (at <= 0 || head <= 0 || !QByteArrayView(pdf).sliced(head).startsWith(kStandInHead)) continue;
    const qsizetype height = head + static_cast<qsizetype>(kStandInHead.size());
    bool ok = false;
    const qsizetype number = pdf.mid(height, pdf.indexOf('\n', height) - height).toLongLong(&ok);
    if (ok && number >= 1 && number <= static_cast<qsizetype>(pictures_.size())) {
      replaced[at] = &pictures_[static_cast<std::size_t>(number - 1)];
      found.insert(number);
    }
  }
  if (found.size() != pictures_.size()) return std::nullopt;

  // Each replaced object, from its first line to its "endobj", and what its length changes by.
  QByteArray out;
  out.reserve(pdf.size());
  std::vector<std::pair<qsizetype, qsizetype>> growth;  // where an object began, and by how much it grew
  qsizetype copied = 0;
  for (const auto& [at, picture] : replaced) {
    const qsizetype end = pdf.indexOf("endobj\n", at);
    const qsizetype objectLine = pdf.indexOf('\n', at) + 1;
    if (end < 0 || end > references->table || objectLine <= 0) return std::nullopt;
    out.append(pdf.constData() + copied, objectLine - copied);
    const qsizetype written = out.size();
    out.append("<<\n/Type /XObject\n/Subtype /Image\n" + picture->entries + "/Length " +
               QByteArray::number(picture->data.size()) + "\n>>\nstream\n");
    out.append(picture->data);
    out.append("\nendstream\n");
    growth.emplace_back(at, (out.size() - written) - (end - objectLine));
    copied = end;
  }
  out.append(pdf.constData() + copied, references->table - copied);

  // An object behind a replaced one moved by what that one grew.
  const auto moved = [&](qsizetype offset) {
    qsizetype shifted = offset;
    for (const auto& [at, grown] : growth) {
      if (at < offset) shifted += grown;
    }
    return shifted;
  };
  const qsizetype table = out.size();
  out.append("xref\n0 " + QByteArray::number(references->offsets.size()) + "\n0000000000 65535 f \n");
  for (std::size_t object = 1; object < references->offsets.size(); ++object) {
    out.append(QByteArray::number(moved(references->offsets[object])).rightJustified(10, '0') +
               " 00000 n \n");
  }
  const qsizetype trailer = pdf.indexOf("trailer\n", references->table);
  const qsizetype start = pdf.indexOf("startxref\n", trailer);
  if (trailer < 0 || start < 0) return std::nullopt;
  out.append(pdf.constData() + trailer, start - trailer);
  out.append("startxref\n" + QByteArray::number(table) + "\n%%EOF\n");
  return out;
}

}  // namespace ravo
