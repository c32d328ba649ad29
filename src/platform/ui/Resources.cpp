/*
 * Keeps form builders and SVG bitmaps in two maps by id and makes icons from the bitmaps.
 * Registering a bitmap stores only its source; the first bitmapIcon() call draws all its pictures,
 * and later calls reuse the images.
 */
#include "platform/ui/Resources.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravo {
namespace {

struct Bitmap {
  QByteArray svg;
  /// Each picture at every scale, drawn on first use. Images, unlike icons, may outlive the application.
  std::vector<std::vector<QImage>> pictures;
};

std::map<int, FormBuilder> forms;
std::map<int, Bitmap> bitmaps;

std::vector<std::vector<QImage>> drawPictures(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  const QSize size = renderer.defaultSize();
  // Also keeps the division below from meeting a height of 0.
  if (size.isEmpty()) return {};
  // The width in heights gives the number of pictures: 96 by 16 holds 6. At scale 2 the strip is
  // 192 by 32, and picture 3 is cut out at x = 96.
  std::vector<std::vector<QImage>> pictures(size.width() / size.height());
  for (const int scale : {1, 2, 3, 4}) {
    QImage strip(size * scale, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    renderer.render(&painter);
    painter.end();
    const int edge = strip.height();
    for (int index = 0; index < std::ssize(pictures); ++index) {
      pictures[index].push_back(strip.copy(index * edge, 0, edge, edge));
    }
  }
  return pictures;
}

}  // namespace

void registerForm(int formId, FormBuilder build) { forms[formId] = build; }

void buildForm(int formId, QWidget& root) {
  const auto form = forms.find(formId);
  if (form == forms.end()) throw std::logic_error("no form has the id " + std::to_string(formId));
  form->second(root);
}

void registerBitmap(int bitmapId, std::string_view svg) {
  // Copies the source, so the caller's text may go. Registering an id again also drops the
  // pictures drawn for it.
  bitmaps[bitmapId] = {.svg = QByteArray(svg.data(), std::ssize(svg))};
}

QIcon bitmapIcon(int bitmapId, int index) {
  const auto found = bitmaps.find(bitmapId);
  if (found == bitmaps.end()) return {};
  Bitmap& bitmap = found->second;
  if (bitmap.pictures.empty()) bitmap.pictures = drawPictures(bitmap.svg);
  if (index < 0 || index >= std::ssize(bitmap.pictures)) return {};

  QIcon icon;
  // With one pixmap per scale, Qt can choose the one that fits the screen.
  for (const QImage& image : bitmap.pictures[index]) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

}  // namespace ravo
