/*
 * Fills a layout with a data tree and paints the resulting pages on a Qt paged device or into a
 * PDF. SetMaskFilePath and SetDataPtr have to come first; without a layout, or without a child in
 * the tree, printing returns a failure. All output passes through the private print, which fills
 * the layout anew, paginates it and draws frame and bands page by page. The PDF functions work in
 * memory until the file is complete, and only then is it written to disk.
 */
#include "platform/print/CPrintEngine.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/print/CDataTree.h"
#include "platform/print/Layout.h"
#include "platform/print/Pagination.h"
#include "platform/print/PdfPictures.h"
#include "platform/print/PrintResolution.h"
#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

// Lengths are CSS pixels, 96 to the inch, as in the layouts.
constexpr QSizeF kA4(794, 1123);
// Left, top, right, bottom. An upright page thus has a body of 674 by 959.
constexpr QMarginsF kBodyMargins(68, 92, 52, 72);
constexpr double kRuleDistance = 14;
constexpr double kCaptionHeight = 26;

/// Draws the head and the foot around the body.
void paintFrame(QPainter& painter, const QRectF& body, const QString& title, const QString& pageNumber) {
  // Both captions lie in the margins. On an upright page the body begins at 92, so the head rule
  // is at 78 and the title between 52 and 78; a larger distance or caption height needs larger
  // margins.
  const double headRule = body.top() - kRuleDistance;
  const double footRule = body.bottom() + kRuleDistance;
  const QRectF head(body.left(), headRule - kCaptionHeight, body.width(), kCaptionHeight);
  const QRectF foot(body.left(), footRule, body.width(), kCaptionHeight);
  painter.setPen(Qt::black);
  painter.drawLine(head.bottomLeft(), head.bottomRight());
  painter.drawLine(foot.topLeft(), foot.topRight());

  QFont titleFont = printFont();
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, title);

  // The project's name gets only the width that the title leaves and is elided to it, so the two
  // do not overlap. simplified() turns line breaks in the name into blanks.
  const double roomLeft = head.width() - QFontMetricsF(titleFont).horizontalAdvance(title) - kRuleDistance;
  const QString project = toQt(rkGetAktProjekt()->getRootElement()->getName()).simplified();
  painter.setFont(printFont());
  painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter,
                   QFontMetricsF(printFont()).elidedText(project, Qt::ElideRight, roomLeft));
  painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageNumber);
}

}  // namespace

CSize pagePictureBound() {
  const QSizeF body = QRectF({}, kA4).marginsRemoved(kBodyMargins).size();
  const QSizeF turned = QRectF({}, kA4.transposed()).marginsRemoved(kBodyMargins).size();
  // Takes the larger value for each side separately: 674 by 959 upright and 1003 by 630 turned
  // give 1003 by 959, before scaling to print pixels.
  const QSizeF largest = body.expandedTo(turned) * kPrintPixelsPerLayoutPixel;
  return {static_cast<int>(std::ceil(largest.width())), static_cast<int>(std::ceil(largest.height()))};
}

bool CPrintEngine::SetMaskFilePath(std::string_view path) {
  Status read = readFile(path, layout_);
  if (read && !isValidLayout(layout_)) {
    read = Status::failure(
        formatText(translation_.TranslateText("%s kann nicht gelesen werden: kein Drucklayout"), path));
  }
  if (read) return true;
  // Without this, fill() would go on to use a rejected text.
  layout_.clear();
  reportFault(std::move(read));
  return false;
}

std::optional<FilledLayout> CPrintEngine::fill() const {
  if (layout_.empty() || !data_ || data_->children().empty()) return std::nullopt;
  // The root only holds the data; its first child is the node that the layout is filled from.
  return fillLayout(layout_, data_->children().front());
}

void CPrintEngine::setUpPaper(QPagedPaintDevice& device) const {
  const std::optional<FilledLayout> filled = fill();
  device.setPageSize(QPageSize(QPageSize::A4));
  device.setPageOrientation(filled && wantsLandscape(*filled) ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
  // The device gets no margins because kBodyMargins already keeps them within the page.
  device.setPageMargins({});
}

Status CPrintEngine::print(QPagedPaintDevice& device) const { return print(device, nullptr); }

Status CPrintEngine::print(QPagedPaintDevice& device, PdfPictures* pdf) const {
  std::optional<FilledLayout> filled = fill();
  if (!filled) return Status::failure(translation_.TranslateText("Es gibt nichts zu drucken."));
  // The device decides the orientation here, not the layout, so the pages fit the paper even if it
  // was changed after setUpPaper.
  const QSizeF paper = device.width() > device.height() ? kA4.transposed() : kA4;
  const QRectF body = QRectF({}, paper).marginsRemoved(kBodyMargins);
  const Pagination pages(std::move(*filled), body.size());

  Status failed = Status::failure(translation_.TranslateText("Der Druck ist fehlgeschlagen."));
  QPainter painter;
  if (!painter.begin(&device)) return failed;
  // The smaller factor keeps the proportions and the whole page on the paper: 1588 by 2000 device
  // pixels allow 2 and about 1.78, so 1.78 is used.
  const double scale = std::min(device.width() / paper.width(), device.height() / paper.height());
  painter.scale(scale, scale);
  // The pictures are line drawings.
  painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);

  const QPageRanges wanted = device.pageRanges();
  const std::string numberFormat = translation_.TranslateText("Seite %d von %d");
  int printed = 0;
  for (int number = 1; number <= pages.count(); ++number) {
    if (!wanted.isEmpty() && !wanted.contains(number)) continue;
    // begin() has already opened the first sheet, so a new one is needed only from the second
    // printed page on. With the range 3 to 4, page 3 goes on that first sheet.
    if (printed++ > 0 && !device.newPage()) return failed;
    paintFrame(painter, body, pages.title(), toQt(formatText(numberFormat, number, pages.count())));
    pages.paint(painter, number - 1, body.topLeft(), pdf);
  }
  // end() finishes the output, so its failure counts as a failed print too.
  return painter.end() ? Status() : failed;
}

Status CPrintEngine::paintPdf(QByteArray& pdf, PdfPictures* pictures) const {
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator("RAVO");
  setUpPaper(writer);
  return print(writer, pictures);
}

Status CPrintEngine::makePdf(std::string& content) const {
  // Qt does not report a full disk, so the file is made in memory.
  QByteArray painted;
  PdfPictures pictures;
  if (Status status = paintPdf(painted, &pictures); !status) return status;
  std::optional<QByteArray> file = pictures.embed(painted);
  // Should Qt have written a stand-in otherwise than expected, the pictures themselves are painted.
  if (!file) {
    if (Status status = paintPdf(file.emplace(), nullptr); !status) return status;
  }
  content.assign(file->constData(), static_cast<std::size_t>(file->size()));
  return {};
}

Status CPrintEngine::writePdf(std::string_view path) const {
  std::string pdf;
  // A failure in painting returns before the file at the path is touched.
  if (Status status = makePdf(pdf); !status) return status;
  return writeFile(path, pdf);
}

}  // namespace ravo
