/*
 * Paints a picture file into a frame of a form by taking over the frame's paint event. Load()
 * decodes the file first and swaps it in only on success; painting then scales the kept image or
 * drawing to the frame's current size.
 */
#include "platform/ui/CtelImageWnd.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QVariant>

#include "platform/common/Files.h"
#include "platform/ui/QtBridge.h"

namespace ravo {

class CtelImageWnd::Impl : public QObject {
 public:
  explicit Impl(QFrame& frame) : frame_(frame) { frame.installEventFilter(this); }

  bool load(std::string_view path) {
    if (fileNameOf(path).empty()) return show({}, {}, nullptr);
    if (!fileExists(path)) return false;
    const QString file = toQt(path);
    if (file.endsWith(".svg", Qt::CaseInsensitive)) {
      auto drawing = std::make_unique<QSvgRenderer>(file);
      return drawing->isValid() && show(file, {}, std::move(drawing));
    }
    // A picture with a palette would be dithered each time it is scaled.
    const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !image.isNull() && show(file, image, nullptr);
  }

 private:
  static constexpr int kMargin = 4;

  bool show(const QString& file, QImage image, std::unique_ptr<QSvgRenderer> drawing) {
    // Both are replaced together, so at most one of them holds a picture.
    image_ = std::move(image);
    drawing_ = std::move(drawing);
    frame_.setProperty(kPicturePathProperty, file);
    frame_.update();
    return true;
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    QPainter painter(&frame_);
    painter.setPen(frame_.palette().color(QPalette::Mid));
    painter.setBrush(Qt::white);
    // The pen adds one pixel at the right and bottom: a rectangle of 99 by 79 outlines a frame of
    // 100 by 80.
    painter.drawRect(frame_.rect().adjusted(0, 0, -1, -1));
    if (drawing_) {
      drawing_->render(&painter, fitted(drawing_->defaultSize()));
    } else if (!image_.isNull()) {
      const QRect target = fitted(image_.size());
      // Scales to device pixels: a target of 200 by 100 at ratio 1.5 needs 300 by 150 to look
      // sharp.
      const QSize pixels = target.size() * frame_.devicePixelRatioF();
      painter.drawImage(target, image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Keeps the frame from painting itself over the picture.
    return true;
  }

  // A frame of 108 by 58 leaves room for 100 by 50; a picture of 400 by 100 becomes 100 by 25,
  // centred.
  QRect fitted(QSize picture) const {
    const QRect room = frame_.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QRect target(QPoint(), picture.scaled(room.size(), Qt::KeepAspectRatio));
    target.moveCenter(room.center());
    return target;
  }

  QFrame& frame_;
  QImage image_;
  std::unique_ptr<QSvgRenderer> drawing_;
};

CtelImageWnd::CtelImageWnd(CWnd& window, int id)
    : impl_(std::make_unique<Impl>(requireControl<QFrame>(window, id))) {}

CtelImageWnd::~CtelImageWnd() = default;

bool CtelImageWnd::Load(std::string_view path) { return impl_->load(path); }

}  // namespace ravo
