#include "platform/print/PdfPictures.h"

#include <zlib.h>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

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
  if (width == 0 || height == 0 || !readable || interlaced) return std::nullopt;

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
      if (file.indexOf("\xFF\xD9", at) < 0) return std::nullopt;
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
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::optional<std::pair<QByteArray, QByteArray>> encoded = fromPng(bytes);
  if (!encoded) encoded = fromJpeg(bytes);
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
