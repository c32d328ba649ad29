#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace ravo {

/// Puts picture files into a PDF as they are encoded: a JPEG as it is, a PNG with its compressed rows. The
/// pages are painted with a small stand-in for each, which `embed` then replaces in the finished PDF. So a
/// picture is neither decoded nor compressed again, which is most of the time a print with pictures takes.
class PdfPictures {
 public:
  /// A stand-in is this many pixels wide, and its height tells which picture it stands for.
  static constexpr int kStandInWidth = 1;

  /// The stand-in to paint in place of the file, or a null image when the file cannot go in as it is: another
  /// format, transparency, more than 8 bits a channel, interlaced rows, damaged or cut off, or unreadable. A
  /// file painted again has the same stand-in, so the PDF holds it once.
  QImage standIn(const QString& path);
  /// The PDF that Qt wrote from the painting, with the pictures in place of the stand-ins; nothing when that
  /// PDF is not as expected or lacks one of them.
  std::optional<QByteArray> embed(const QByteArray& pdf) const;

 private:
  struct Picture {
    /// What follows the dictionary's opening, up to its end.
    QByteArray entries;
    QByteArray data;
  };

  std::vector<Picture> pictures_;
  std::map<QString, QImage> standIns_;
};

/// The size that a picture file's header gives, without reading the picture; empty for no picture.
QSize pictureFileSize(const QString& path);

}  // namespace ravo
