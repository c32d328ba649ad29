/*
 * Loads small SVG drawings from temporary files and checks the pixels they give, the links found
 * at a point and the events of the view around them. The document tests save the drawing as a PNG
 * and read single pixels back. The view tests use a page that logs its callbacks, and process
 * events first where a callback comes later. Coordinates are those of the drawing at its stated
 * size, after its own transforms.
 */
#include <gmock/gmock.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/ui/CSvgView.h"
#include "platform/ui/QtBridge.h"
#include "support/ProjectTest.h"
#include "support/ui/Input.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// At the scale of 0.5: a red symbol at (100, 50) that is 50 wide and 25 high, a frame around it, a bent line
// from (300, 100) over (400, 100) to (400, 200), and a text that runs upwards from (500, 300).
constexpr std::string_view kDrawing = R"x(<svg width="2000" height="1500" xmlns="http://www.w3.org/2000/svg">
<g transform="scale(0.5,0.5)">
<a href="#frame"><rect id="same" x="100" y="40" width="300" height="200" style="fill:white; opacity:0.01"/></a>
<a href="#symbol"><svg x="200" y="100" width="100" height="50" viewBox="10 10 20 10">
  <rect id="same" x="10" y="10" width="20" height="10" fill="#ff0000"/></svg></a>
<a href="#12@Außenluft"><path id="line" d="M600.0,200.0 L800.0,200.0 L800.0,400.0"
  style="stroke:#00ff00; fill:none; stroke-width:4"/></a>
<a href="#label"><g transform="translate(1000, 600)">
  <text id="label" transform="rotate(270)" font-family="Arial" style="font-size:40px">1,0 m</text></g></a>
<a href="https://example.org/#far"><rect x="0" y="800" width="100" height="100"/></a>
<a href="#corner"><rect x="3900" y="2900" width="100" height="100" fill="#0000ff"/></a>
</g></svg>)x";

// The blank and the # in the usual name would break a path treated as an address. Calls with the
// same name overwrite one file, so a document has to be loaded before the next drawing is written.
std::string fileWith(std::string_view content, std::string_view name = "drawing #1.svg") {
  const std::string path = joinPath(tempFolder(), name);
  EXPECT_TRUE(writeFile(path, content));
  return path;
}

// Goes through a file on purpose, so that the saving is tested along with the painting.
QImage pictureOf(const SvgDocument& document) {
  const std::string path = joinPath(tempFolder(), "picture.png");
  EXPECT_TRUE(document.savePicture(path));
  return QImage(toQt(path));
}

TEST(SvgDocument, PaintsNestedSymbolsAndWhatFollowsThem) {
  SvgDocument document;
  ASSERT_TRUE(document.load(fileWith(kDrawing)));
  // The line is green in the file, so blue in the picture proves the new stroke. An id that does
  // not occur is reported with false.
  EXPECT_TRUE(document.setStroke("line", "#0000FF"));
  EXPECT_FALSE(document.setStroke("none", "#0000FF"));

  const QImage picture = pictureOf(document);
  EXPECT_EQ(picture.size(), QSize(2000, 1500));
  // The symbol covers 100 to 150 across and 50 to 75 down. The first two points lie just inside
  // opposite corners and the third just outside. The blue corner comes last in the file and shows
  // that painting goes on after the nested drawing.
  EXPECT_EQ(picture.pixelColor(101, 51), Qt::red);
  EXPECT_EQ(picture.pixelColor(148, 73), Qt::red);
  EXPECT_EQ(picture.pixelColor(152, 77), Qt::white);
  EXPECT_EQ(picture.pixelColor(350, 100), Qt::blue);
  EXPECT_EQ(picture.pixelColor(1999, 1499), Qt::blue);
}

TEST(SvgDocument, PlacesANestedSymbolAsItsAspectRatioAsks) {
  // The symbol's upper half is red; its viewBox is square and its place twice as wide as high.
  struct Case {
    const char* attribute;
    std::vector<QPoint> red;
    std::vector<QPoint> white;
  };
  // The square of 10 units lies in a place of 100 by 50. Fitted whole, it is scaled by 5 and 50
  // wide: centred it spans 25 to 75, and its red half reaches down to 25. With slice it is scaled
  // by 10 and half of its height is cut off, which leaves only red at the top or only white at the
  // bottom. With none it is stretched to the full width.
  const Case cases[] = {
      {"", {{30, 10}, {70, 20}}, {{20, 10}, {80, 10}, {50, 30}}},
      {R"(preserveAspectRatio="xMinYMin meet")", {{5, 10}, {45, 20}}, {{55, 10}}},
      {R"(preserveAspectRatio="xMaxYMid")", {{55, 10}, {95, 20}}, {{45, 10}}},
      {R"(preserveAspectRatio="none")", {{2, 10}, {97, 20}}, {{50, 30}}},
      {R"(preserveAspectRatio="xMidYMin slice")", {{2, 10}, {97, 45}}, {}},
      {R"(preserveAspectRatio="xMidYMax slice")", {}, {{50, 10}, {50, 45}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.attribute);
    SvgDocument document;
    ASSERT_TRUE(document.load(fileWith(formatText(
        R"(<svg width="100" height="50" xmlns="http://www.w3.org/2000/svg"><svg width="100" height="50" )"
        R"(viewBox="0 0 10 10" %s><rect width="10" height="5" fill="#ff0000"/></svg></svg>)",
        each.attribute))));
    const QImage picture = pictureOf(document);
    for (const QPoint point : each.red) EXPECT_EQ(picture.pixelColor(point), Qt::red) << point.x();
    for (const QPoint point : each.white) EXPECT_EQ(picture.pixelColor(point), Qt::white) << point.x();
  }
}

// The line is 2 wide on the screen, yet 3 pixels beside its middle still hits and 6 does not. The
// inside of its bend is empty, as it has no fill. The link to another site counts as none, because
// only anchors within the drawing are reported.
TEST(SvgDocument, FindsTheTopmostLink) {
  SvgDocument document;
  ASSERT_TRUE(document.load(fileWith(kDrawing)));
  const std::pair<CPoint, std::string_view> cases[] = {
      {{125, 60}, "symbol"}, {{125, 80}, "frame"}, {{350, 103}, "12@Außenluft"}, {{397, 150}, "12@Außenluft"},
      {{350, 106}, ""},      {{380, 120}, ""},     {{493, 280}, "label"},        {{520, 293}, ""},
      {{493, 220}, ""},      {{20, 420}, ""}};
  for (const auto& [point, anchor] : cases) {
    EXPECT_EQ(document.linkAt(point).value_or(""), anchor) << point.x << ", " << point.y;
  }
  // The longer text reaches up to a point that the short one missed, so the area of the link
  // follows the text. The angle brackets and the & must be taken as characters, not as markup.
  document.setText("label", "<1000,0 m & more>");
  EXPECT_EQ(document.linkAt({493, 220}), "label");
}

TEST(SvgDocument, LoadsNoOtherFile) {
  // Both foreign files would bring black into a drawing that is otherwise white: the picture on
  // the left half, the style sheet on the rectangle to the right.
  QImage black(10, 10, QImage::Format_RGB32);
  black.fill(Qt::black);
  const std::string picture = joinPath(tempFolder(), "black.png");
  ASSERT_TRUE(black.save(toQt(picture)));
  const std::string sheet = fileWith("rect { fill: black }", "sheet.css");

  SvgDocument document;
  ASSERT_TRUE(document.load(
      fileWith(R"(<svg width="20" height="10" xmlns:xlink="http://www.w3.org/1999/xlink" fill="white">)"
               R"(<?xml-stylesheet type="text/css" href=")" +
               sheet +
               R"("?><rect x="10" width="10" height="10"/>)"
               R"(<image width="10" height="10" xlink:href=")" +
               picture + R"("/></svg>)")));
  EXPECT_EQ(pictureOf(document).pixelColor(5, 5), Qt::white);
  EXPECT_EQ(pictureOf(document).pixelColor(15, 5), Qt::white);
}

TEST(SvgDocument, ScalesAHugePictureDown) {
  SvgDocument document;
  ASSERT_TRUE(document.load(
      fileWith(R"(<svg width="100" height="320000"><rect y="319000" width="100" height="1000"/></svg>)")));
  const QImage picture = pictureOf(document);
  // A height of 320,000 comes down to 32,000, and the width shrinks by the same factor of ten. The
  // black strip then fills the last 100 rows.
  EXPECT_EQ(picture.size(), QSize(10, 32000));
  EXPECT_EQ(picture.pixelColor(5, 31990), Qt::black);

  // A bound that the picture is to fit, such as a page's, keeps its proportions.
  const std::string path = joinPath(tempFolder(), "bounded.png");
  // The height decides here: a factor of 20 gives 5 by 16,000, well within the allowed width of
  // 50.
  ASSERT_TRUE(document.savePicture(path, {50, 16000}));
  const QImage bounded(toQt(path));
  EXPECT_EQ(bounded.size(), QSize(5, 16000));
  EXPECT_EQ(bounded.pixelColor(2, 15995), Qt::black);
}

class LoggingView : public CSvgView {
 public:
  std::vector<std::string> log;

 private:
  void OnDocumentComplete() override { log.emplace_back("complete"); }
  void OnLinkClicked(const std::string& anchor) override { log.push_back(anchor); }
  // The position arrives in screen coordinates and is logged as a place in the document, so
  // scrolling is part of what is checked.
  void OnContextMenu(CPoint at) override { log.push_back("menu " + std::to_string(ScreenToDocument(at).x)); }
  void OnZoomGesture() override { log.emplace_back("zoom"); }
};

class SvgView : public ProjectTest {
 protected:
  WindowSession host;
  Driver page = host.showPage<LoggingView>(&root());
  LoggingView& view = static_cast<LoggingView&>(host.page());
  // The scroll area is looked up inside the page, so the page has to be shown before this member
  // is set.
  QAbstractScrollArea& canvas = *page.window().findChild<QAbstractScrollArea*>();
};

TEST_F(SvgView, CompletesOnceAndLaterAndSurvivesABadFile) {
  // A view that was never put on the screen must still have a size to offer.
  EXPECT_FALSE(LoggingView().GetViewSize().empty());
  // The open group makes the file malformed; the document is then empty, and a good file can
  // follow.
  view.Navigate(fileWith("<svg width='10' height='10'><g></svg>"));
  EXPECT_TRUE(view.document().size().empty());
  view.Navigate(fileWith(kDrawing));
  EXPECT_EQ(view.document().size(), (CSize{2000, 1500}));
  // Completion is told only from the event loop, and once for the two files opened before it ran.
  EXPECT_THAT(view.log, IsEmpty());
  processEvents();
  EXPECT_THAT(view.log, ElementsAre("complete"));

  view.Navigate("missing.svg");
  // At this point the earlier drawing had a link, so the missing file must have cleared it.
  EXPECT_EQ(view.document().linkAt({125, 60}), std::nullopt);
}

TEST_F(SvgView, ReportsClicksInTheScrolledDocument) {
  view.Navigate(fileWith(kDrawing));
  view.ScrollTo({5000, 5000});
  const CPoint end = view.GetScrollPosition();
  processEvents();
  view.log.clear();
  QWidget* viewport = canvas.viewport();
  // The target lies far outside, and the view stops where the document's last pixel meets the
  // corner of the viewport.
  EXPECT_EQ(end, (CPoint{2000 - viewport->width(), 1500 - viewport->height()}));

  const QPoint corner = viewport->rect().bottomRight();
  EXPECT_EQ(viewport->grab().toImage().pixelColor(corner), Qt::blue);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, corner);
  // The click alone leaves the cursor as it was; it becomes a hand only when the mouse moves over
  // the link.
  EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(viewport, corner);
  processEvents();
  EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, {10, 10});
  QTest::mouseClick(viewport, Qt::RightButton, {}, corner);
  pressKey(canvas, "Ctrl++");
  pressKey(canvas, "-");
  // One notch of the wheel with Ctrl held. It counts as a zoom gesture, as Ctrl with plus does,
  // while the minus without Ctrl does not, hence two entries for three inputs. The view only
  // reports the gesture and stays where it was scrolled.
  QWheelEvent wheel({}, {}, {}, {0, 120}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  processEvents();
  EXPECT_THAT(view.log, ElementsAre("corner", "menu 1999", "zoom", "zoom"));
  EXPECT_EQ(view.GetScrollPosition(), end);
}

}  // namespace
}  // namespace ravo
