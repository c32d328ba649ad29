/*
 * Prints small layouts over a data tree into a PDF and judges the finished file from outside: its
 * text page by page, its picture list from pdfimages, its pixels from pdftoppm. The data has to
 * hang in the tree before the layout is printed, since printing reads the tree through a pointer
 * that the fixture sets once. Picture tests also search the raw PDF for the bytes of the source
 * files, which tells a copied picture from one that Qt has painted. A few checks go past the
 * engine to the picture store, once in a child process with little memory.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>
#include <QColor>
#include <QImage>
#include <QPdfWriter>
#include <cstdint>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/print/CDataTree.h"
#include "platform/print/CLocalizer.h"
#include "platform/print/CPrintEngine.h"
#include "platform/print/PdfPictures.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/svg/PngBild.h"
#include "support/Process.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Zones are the outer level and rows the inner one. Each zone starts a page, and its head band
// comes back on every page the zone runs over to. A row also asks for ZONE, which only its parent
// holds, so the brackets must stay empty.
constexpr const char* kTable = R"(<title>Liste</title>
  {{#zones}}<band page><p>{{ZONE}}</p><band head><p>Kopf</p>
  {{#rows}}<band><p>{{TEXT}}[{{ZONE}}]</p>{{/rows}}{{/zones}})";

// Children are added without a name, yet zones, pictures and pages all walk the children of top:
// the sections of a layout go by depth. The engine keeps a pointer to the tree and is declared
// after it, so it is destroyed first.
class PrintEngine : public ProjectTest {
 protected:
  PrintEngine() { engine.SetDataPtr(&tree); }

  // Every layout goes to the same file, so a second call replaces the first. False means that the
  // file could not be written or that the engine refused the layout.
  bool useLayout(std::string_view text) {
    return writeFile(folder + "layout.prx", text) && engine.SetMaskFilePath(folder + "layout.prx");
  }

  std::vector<std::string> printPages(std::string_view layout) {
    EXPECT_TRUE(useLayout(layout));
    EXPECT_TRUE(engine.writePdf(pdf));
    // The text ends each page with a form feed, so the split leaves an empty piece after the last
    // page, which is dropped.
    std::vector<std::string> pages = split(pdfText(pdf), '\f');
    pages.pop_back();
    return pages;
  }

  std::string folder = scratchFolder();
  std::string pdf = folder + "print.pdf";
  CDataTree tree;
  CDataTree& top = tree.AddChild();
  CPrintEngine engine{CTranslationModule::instance()};
};

TEST_F(PrintEngine, ValuesArePlainTextAndStayOnTheirNode) {
  root().setName("Haus <Süd>");
  // Markup and a placeholder inside a value have to come out letter for letter, neither read as
  // bands nor filled in again.
  CDataTree& zone = top.AddChild().AddValue("ZONE", "<b>A</b> & <band page>{{TEXT}}");
  // The line break must give one new line, the leading blanks must survive, and the break at the
  // end must not push the brackets onto a line of their own.
  zone.AddChild().AddValue("TEXT", "oben\r\n        unten\r\n");

  EXPECT_THAT(
      printPages(kTable),
      ElementsAre(AllOf(ContainsRegex("Liste +Haus <Süd>"), HasSubstr("<b>A</b> & <band page>{{TEXT}}"),
                        ContainsRegex("\noben\n +unten\\[\\]"), HasSubstr("Seite 1 von 1"))));
}

TEST_F(PrintEngine, ALongTableRepeatsItsHeadsAndTearsNoBand) {
  CDataTree& first = top.AddChild().AddValue("ZONE", "Erste");
  // Twenty rows of five lines make 100 lines, which need two pages. The first and last line of a
  // row carry its number, so a torn row shows as an a and a z on different pages.
  for (int row = 0; row < 20; ++row)
    first.AddChild().AddValue("TEXT", formatText("a%02d\n.\n.\n.\nz%02d", row, row));
  top.AddChild().AddValue("ZONE", "Zweite");

  const std::vector<std::string> pages = printPages(kTable);
  ASSERT_THAT(pages, ElementsAre(HasSubstr("Erste"), HasSubstr("Erste"),
                                 AllOf(HasSubstr("Zweite"), Not(HasSubstr("z19")))));
  EXPECT_THAT(pages, Each(HasSubstr("Kopf")));
  for (int row = 0; row < 20; ++row) {
    // The page is chosen by the row's first line alone; the last line must then be found on that
    // same page.
    const std::string& page = pages[contains(pages[0], formatText("a%02d", row)) ? 0 : 1];
    EXPECT_THAT(page, AllOf(HasSubstr(formatText("a%02d", row)), HasSubstr(formatText("z%02d", row))));
  }

  {
    // Prints over the earlier PDF. The block destroys the writer before the file is read back. The
    // page printed alone must keep its number and the total of the whole print.
    QPdfWriter device(toQt(pdf));
    device.setPageRanges(QPageRanges::fromString("2"));
    EXPECT_TRUE(engine.print(device));
  }
  EXPECT_THAT(split(pdfText(pdf), '\f'), ElementsAre(HasSubstr("Seite 2 von 3"), ""));
}

TEST_F(PrintEngine, ABandHigherThanThePageLosesNoLine) {
  std::string lines;
  // One band of 150 lines fits no page, so here tearing is the only way. The three digits keep one
  // number from being found inside another, as z1 would be in z10.
  for (int line = 0; line < 150; ++line) lines += formatText("z%03d\n", line);
  top.AddChild().AddValue("ZONE", "Zone").AddChild().AddValue("TEXT", lines);

  const std::vector<std::string> pages = printPages(kTable);
  EXPECT_THAT(pages, AllOf(testing::SizeIs(3), Each(HasSubstr("Kopf"))));
  for (int line = 0; line < 150; ++line) {
    EXPECT_THAT(pages, testing::Contains(HasSubstr(formatText("z%03d", line))));
  }
}

// The missing file must cost only its picture: its page still has the band that follows. In the
// list from pdfimages the first two lines are headings, and the split adds an empty piece at the
// end.
TEST_F(PrintEngine, AWidePictureTurnsThePaperAndFitsItAndAMissingOneIsLeftOut) {
  QImage wide(4000, 1000, QImage::Format_RGB32);
  wide.fill(Qt::red);
  // The blank, #, & and % have a meaning in addresses or markup, so the name shows whether the
  // path reaches the file unchanged.
  const std::string path = folder + "a #1 & 100%.png";
  ASSERT_TRUE(wide.save(toQt(path)));
  top.AddChild().AddValue("BILD", folder + "missing.png");
  top.AddChild().AddValue("BILD", path);

  EXPECT_THAT(printPages(R"(<turnable>{{#pictures}}<band page>Kopf<band picture><img src="{{BILD}}">
                            <band>Fuß{{/pictures}})"),
              ElementsAre(HasSubstr("Fuß"), HasSubstr("Fuß")));
  // On page 2 alone; 4,000 pixels across the 10.45 inches between the margins.
  EXPECT_THAT(
      split(runProgram({"pdfimages", "-list", pdf}).output, '\n'),
      ElementsAre(testing::_, testing::_, ContainsRegex("^ +2 +0 image +4000 .* 38[234] +38[2-5] "), ""));
}

/// The data of the first IDAT chunk of a PNG file.
std::string firstRowsOf(const std::string& png) {
  // A chunk is a length of four bytes, four letters of type, the data and a checksum. The length
  // therefore starts four bytes before the letters and the data four bytes after. The file must
  // hold such a chunk, as a failed search is not caught here.
  const std::size_t chunk = png.find("IDAT");
  std::uint32_t length = 0;
  // The highest byte comes first: 00 00 01 2C gives 300. Without the cast a byte above 7F would be
  // negative where char is signed, and would spoil the bits already gathered.
  for (std::size_t i = chunk - 4; i < chunk; ++i) length = (length << 8) | static_cast<std::uint8_t>(png[i]);
  return png.substr(chunk + 4, length);
}

TEST_F(PrintEngine, PicturesGoIntoThePdfAsTheirFilesHoldThemAndShowTheirColours) {
  const struct {
    const char* name;
    QImage::Format format;
    QColor colour;
    // Pattern for the columns of pdfimages: colour space, components, bits per component and
    // encoding.
    const char* listed;
    // Whether the PDF must hold the file's own compressed bytes.
    bool asStored;
  } pictures[] = {
      {"photo.jpg", QImage::Format_RGB32, QColor(40, 90, 200), "rgb +3 +8 +jpeg", true},
      {"palette.png", QImage::Format_Indexed8, QColor(20, 160, 60), "index +1 +8 +image", true},
      {"rgb.png", QImage::Format_RGB32, QColor(220, 30, 30), "rgb +3 +8 +image", true},
      {"grey.png", QImage::Format_Grayscale8, QColor(128, 128, 128), "gray +1 +8 +image", true},
      // Transparency is left to Qt, which gives the picture a mask.
      {"clear.png", QImage::Format_ARGB32, QColor(200, 200, 0, 128), "rgb +3 +8 +image", false},
  };
  for (const auto& picture : pictures) {
    QImage image(400, 600, picture.format);
    if (picture.format == QImage::Format_Indexed8) {
      // Filling an indexed image with 0 means entry 0 of this table, which is the colour looked
      // for later.
      image.setColorTable({picture.colour.rgb(), qRgb(255, 255, 255)});
      image.fill(0);
    } else {
      image.fill(picture.colour);
    }
    const std::string path = folder + picture.name;
    ASSERT_TRUE(image.save(toQt(path))) << picture.name;
    // The order of adding is the order of the pages, so entry n of the table is shown on page n +
    // 1.
    top.AddChild().AddValue("BILD", path);
  }
  printPages(R"({{#pictures}}<band page>Kopf<band picture><img src="{{BILD}}">{{/pictures}})");

  const std::string written = fileContent(pdf);
  const std::vector<std::string> listed = split(runProgram({"pdfimages", "-list", pdf}).output, '\n');
  // Guards the index below: two heading lines, then one line for each picture.
  ASSERT_GE(listed.size(), std::size(pictures) + 2);
  for (std::size_t page = 0; page < std::size(pictures); ++page) {
    const auto& picture = pictures[page];
    SCOPED_TRACE(picture.name);
    // For palette.png the index is 1, so its line is listed[3] and begins with page 2 and picture
    // number 1.
    EXPECT_THAT(listed[page + 2],
                ContainsRegex(formatText("^ +%d +%d +image +400 +600 +%s ", page + 1, page, picture.listed)));
    const std::string file = fileContent(folder + picture.name);
    // A JPEG file goes into a PDF whole. Of a PNG only the deflated rows can be found again,
    // without the chunk around them.
    const std::string stored = std::string_view(picture.name).ends_with(".jpg") ? file : firstRowsOf(file);
    EXPECT_EQ(contains(written, stored), picture.asStored);

    // The middle of the page lies in the picture.
    const std::string shot = folder + formatText("page-%d", page + 1);
    const std::string number = std::to_string(page + 1);
    ASSERT_EQ(
        runProgram({"pdftoppm", "-r", "10", "-f", number, "-l", number, "-singlefile", "-png", pdf, shot})
            .status,
        0);
    const QImage shown(toQt(shot + ".png"));
    const QColor seen = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    // The transparent picture lies on white paper at about half strength: its red of 200 is
    // expected near 227 and its blue of 0 near 127.
    const QColor wanted =
        picture.colour.alpha() == 255
            ? picture.colour
            : QColor::fromRgbF(1 - 0.5 * (1 - picture.colour.redF()), 1 - 0.5 * (1 - picture.colour.greenF()),
                               1 - 0.5 * (1 - picture.colour.blueF()));
    // The margin takes up the loss of JPEG and the rounding of an alpha of 128 to one half.
    EXPECT_NEAR(seen.red(), wanted.red(), 6);
    EXPECT_NEAR(seen.green(), wanted.green(), 6);
    EXPECT_NEAR(seen.blue(), wanted.blue(), 6);
  }
}

TEST_F(PrintEngine, APictureOnEveryPageIsInThePdfOnceAndAPdfWithoutItsStandInIsRefused) {
  QImage legend(300, 100, QImage::Format_RGB32);
  legend.fill(Qt::green);
  const std::string path = folder + "legend.png";
  ASSERT_TRUE(legend.save(toQt(path)));
  // Two nodes name the same path, so the picture is asked for twice in one print.
  for (int page = 0; page < 2; ++page) top.AddChild().AddValue("BILD", path);

  EXPECT_THAT(
      printPages(R"({{#pages}}<band page><p><img src="{{BILD}}" width="150" height="50"></p>{{/pages}})"),
      testing::SizeIs(2));
  // One object, shown on both pages.
  const std::vector<std::string> listed = split(runProgram({"pdfimages", "-list", pdf}).output, '\n');
  ASSERT_THAT(listed, ElementsAre(testing::_, testing::_, ContainsRegex("^ +1 +0 +image +300 +100 "),
                                  ContainsRegex("^ +2 +1 +image +300 +100 "), ""));
  // Where the object number starts in a line of the list. The same text there on both lines means
  // that both pages refer to one object.
  constexpr std::size_t kObjectColumn = 64;
  EXPECT_EQ(listed[2].substr(kObjectColumn, 12), listed[3].substr(kObjectColumn, 12));

  PdfPictures pictures;
  const QImage standIn = pictures.standIn(toQt(path));
  EXPECT_EQ(pictures.standIn(toQt(path)).cacheKey(), standIn.cacheKey());
  EXPECT_FALSE(pictures.embed(QByteArray::fromStdString(fileContent(pdf))));
  EXPECT_FALSE(pictures.embed("%PDF-1.4\n%%EOF\n"));
}

TEST_F(PrintEngine, APictureOnePixelWideIsNotTakenForAStandIn) {
  QImage png(40, 40, QImage::Format_RGB32);
  png.fill(Qt::red);
  // A real picture of a single pixel, printed after a PNG in the same PDF. Were it mistaken for
  // the place of a stored picture, page 2 would not show its blue.
  QImage bmp(1, 1, QImage::Format_RGB32);
  bmp.fill(Qt::blue);
  ASSERT_TRUE(png.save(toQt(folder + "red.png")));
  ASSERT_TRUE(bmp.save(toQt(folder + "blue.bmp")));
  top.AddChild().AddValue("BILD", folder + "red.png");
  top.AddChild().AddValue("BILD", folder + "blue.bmp");

  printPages(R"({{#pictures}}<band page>Kopf<band picture><img src="{{BILD}}">{{/pictures}})");
  const std::string shot = folder + "page-2";
  ASSERT_EQ(
      runProgram({"pdftoppm", "-r", "10", "-f", "2", "-l", "2", "-singlefile", "-png", pdf, shot}).status, 0);
  const QImage page(toQt(shot + ".png"));
  // The single pixel is stretched far enough to cover the middle of the page, and a flat colour
  // needs no margin here.
  EXPECT_EQ(page.pixelColor(page.width() / 2, page.height() / 2), QColor(Qt::blue));
}

/// The PNG file with the checksum of each chunk made to fit what the chunk holds.
std::string withChunksChecked(std::string png) {
  // Starts behind the signature of 8 bytes. A chunk takes at least 12 bytes: length, type and
  // checksum around empty data.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = 0;
    for (std::size_t i = at; i < at + 4; ++i) length = (length << 8) | static_cast<std::uint8_t>(png[i]);
    // A length that runs past the end of the file ends the walk, so nothing is read or written
    // outside the string.
    if (at + 12 + length > png.size()) break;
    // The checksum covers the type and the data but not the length, hence four bytes more than the
    // data.
    std::uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
    // Writes the checksum from its last byte back to its first: of 0x11223344 the 44 goes in last
    // place and the 11 in first.
    for (std::size_t i = at + 8 + length + 4; i-- > at + 8 + length; sum >>= 8)
      png[i] = static_cast<char>(sum & 0xFF);
    at += 12 + length;
  }
  return png;
}

/// A picture whose rows deflate to far more than a hundred bytes.
QImage manyColours() {
  QImage image(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, (x * y) % 256, (3 * y) % 256));
  }
  return image;
}

TEST_F(PrintEngine, ADamagedPictureFileIsPaintedAsQtReadsItAndNotCopiedIntoThePdf) {
  const QImage image = manyColours();
  ASSERT_TRUE(image.save(toQt(folder + "whole.png")));
  ASSERT_TRUE(image.save(toQt(folder + "whole.jpg")));
  const std::string png = fileContent(folder + "whole.png");
  const std::string jpeg = fileContent(folder + "whole.jpg");
  std::string changedRows = png;
  // Four of the hundred bytes are the letters of the type, so this flips bits 96 bytes into the
  // deflated rows. The chunk's checksum stays as it was and no longer fits.
  changedRows[changedRows.find("IDAT") + 100] ^= 0x55;
  // Each entry gets past a simpler check. With the chunk sums made to fit, only the deflated
  // stream itself betrays the change. The last 12 bytes of a PNG are its empty end chunk. The
  // marker FF D9 makes the halved JPEG end as a whole one does.
  const struct {
    const char* name;
    std::string content;
  } damaged[] = {
      {"changed-rows.png", changedRows},
      {"changed-rows-checked.png", withChunksChecked(changedRows)},
      {"without-end.png", png.substr(0, png.size() - 12)},
      {"cut-off.jpg", jpeg.substr(0, jpeg.size() / 2)},
      {"scan-cut-off.jpg", jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9"},
  };
  for (const auto& picture : damaged) {
    ASSERT_TRUE(writeFile(folder + picture.name, picture.content));
    top.AddChild().AddValue("BILD", folder + picture.name);
  }
  printPages(R"({{#pictures}}<band page>Kopf<band picture><img src="{{BILD}}">{{/pictures}})");

  const std::string written = fileContent(pdf);
  // The first two files share these rows, so one search covers both. The same holds below for the
  // two JPEG files, which share their first half.
  EXPECT_FALSE(contains(written, firstRowsOf(changedRows)));
  EXPECT_FALSE(contains(written, damaged[2].content.substr(damaged[2].content.find("IDAT") + 4, 200)));
  EXPECT_FALSE(contains(written, damaged[3].content.substr(0, damaged[3].content.size() - 2)));
  EXPECT_THAT(runProgram({"pdfimages", "-list", pdf}).output, Not(HasSubstr(" jpeg ")));
  // Every page renders without a complaint of the reader's.
  const ProcessResult rendered = runProgram({"pdftoppm", "-r", "10", "-png", pdf, folder + "page"});
  EXPECT_EQ(rendered.status, 0);
  EXPECT_EQ(rendered.errors, "");
}

// The plan's picture, which this program has encoded, is not inflated for a check; but a file changed since
// it was written is no longer what the encoder made.
TEST_F(PrintEngine, APlanPictureChangedOnTheDiskSinceItWasWrittenIsCheckedAgain) {
  const QByteArray encoded = encodePng(manyColours());
  const std::string png(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  std::string changedRows = png;
  changedRows[changedRows.find("IDAT") + 100] ^= 0x55;
  // Both files first receive exactly what the encoder made, so each starts out as a known picture.
  // Only then is one of them overwritten under its old name; the path alone must not be enough to
  // recognise it.
  for (const char* name : {"plan.png", "changed.png"}) {
    ASSERT_TRUE(writeFile(folder + name, png));
    top.AddChild().AddValue("BILD", folder + name);
  }
  ASSERT_TRUE(writeFile(folder + "changed.png", withChunksChecked(changedRows)));
  printPages(R"({{#pictures}}<band page>Kopf<band picture><img src="{{BILD}}">{{/pictures}})");

  const std::string written = fileContent(pdf);
  EXPECT_TRUE(contains(written, firstRowsOf(png)));
  EXPECT_FALSE(contains(written, firstRowsOf(changedRows)));
  const ProcessResult rendered = runProgram({"pdftoppm", "-r", "10", "-png", pdf, folder + "page"});
  EXPECT_EQ(rendered.status, 0);
  EXPECT_EQ(rendered.errors, "");
}

/// The address space that this process has taken, in bytes.
rlim_t addressSpace() {
  // The kernel writes a line such as "VmSize:   20480 kB". The seven letters of the label are cut
  // off, and the conversion skips the blanks and stops before the unit: 20480 gives 20,971,520
  // bytes.
  for (const std::string& line : split(fileContent("/proc/self/status"), '\n')) {
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

TEST_F(PrintEngine, APictureFileIsReadOnlyAsFarAsItsPictureGoes) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  const std::string padded = folder + "padded.png";
  ASSERT_TRUE(image.save(toQt(padded)));
  // The signature and the header chunk, then a chunk that claims far more than the file holds.
  const std::string claiming = folder + "claiming.png";
  // The signature has 8 bytes and the header chunk 25, together 33. The false length 0x1C000000 is
  // 448 MiB, more than the child may take. The literal needs its length of 8 spelled out, or it
  // would end at the first zero byte.
  ASSERT_TRUE(writeFile(claiming, fileContent(padded).substr(0, 33) + std::string("\x1C\0\0\0tEXt", 8) +
                                      std::string(100, 'x')));
  // Padded far beyond what the process may take, without taking the disk's room.
  ASSERT_EQ(::truncate(padded.c_str(), off_t{3} << 30), 0);

  const std::pair<std::string, const char*> cases[] = {{padded, "as stored"}, {claiming, "painted by Qt"}};
  for (const auto& [path, expected] : cases) {
    // A limit on memory would hamper every later test, so it is set in a child that only hands
    // back a word.
    const std::string result = runInChild([&] {
      // Room for 128 MiB beyond what is in use: enough for the picture, far too little for 3 GiB
      // read at once. If the limit cannot be set, the answer fits neither case and the test fails.
      const rlimit memory{addressSpace() + (rlim_t{128} << 20), RLIM_INFINITY};
      if (::setrlimit(RLIMIT_AS, &memory) != 0) return std::string("no limit");
      PdfPictures pictures;
      return std::string(pictures.standIn(toQt(path)).isNull() ? "painted by Qt" : "as stored");
    });
    EXPECT_EQ(result, expected) << path;
  }
}

TEST_F(PrintEngine, APictureWithFarMorePixelsThanThePrintShowsIsScaledToItsResolution) {
  // Across 10.45 inches this would be some 765 pixels to the inch, so it comes down to about 3135
  // by 784. The picture of 4,000 pixels in the earlier test had 383 to the inch and kept its size.
  QImage fine(8000, 2000, QImage::Format_RGB32);
  fine.fill(Qt::blue);
  const std::string path = folder + "fine.png";
  ASSERT_TRUE(fine.save(toQt(path)));
  top.AddChild().AddValue("BILD", path);

  printPages(R"(<turnable>{{#pictures}}<band page>Kopf<band picture><img src="{{BILD}}">{{/pictures}})");
  // 10.45 inches between the margins at 300 pixels to the inch.
  EXPECT_THAT(split(runProgram({"pdfimages", "-list", pdf}).output, '\n'),
              ElementsAre(testing::_, testing::_,
                          ContainsRegex("^ +1 +0 image +313[0-9] +78[0-9] .* 30[01] +30[01] "), ""));
}

TEST_F(PrintEngine, ReportsWhatItCannotUse) {
  ASSERT_TRUE(useLayout(kTable));
  EXPECT_FALSE(engine.writePdf(folder + "no/such/folder.pdf"));

  // The layout's fault names it, and stays until it is forgotten.
  EXPECT_FALSE(engine.SetMaskFilePath(folder + "missing.prx"));
  EXPECT_THAT(engine.fault().reason(),
              AllOf(HasSubstr(folder + "missing.prx"), HasSubstr("kann nicht gelesen werden")));
  // A second failure must not displace the first reason, so the missing file is still the one
  // named.
  EXPECT_FALSE(useLayout("no band"));
  EXPECT_THAT(engine.fault().reason(), HasSubstr("missing.prx"));
  engine.forgetFault();
  EXPECT_FALSE(useLayout("no band"));
  EXPECT_THAT(engine.fault().reason(), AllOf(HasSubstr("layout.prx"), HasSubstr("kein Drucklayout")));
  // A section left open makes the layout unusable. Although a good layout was accepted at the
  // start, printing must now fail and leave no file behind.
  EXPECT_FALSE(useLayout("<band>{{#open}}"));
  EXPECT_FALSE(engine.writePdf(pdf));
  EXPECT_FALSE(fileExists(pdf));
}

TEST(Localizer, PrefersTheFileOfItsLanguage) {
  const std::string folder = scratchFolder();
  ASSERT_TRUE(createFolders(folder + "en") && writeFile(folder + "en/a.prx", ""));
  CLocalizer localizer;
  EXPECT_EQ(localizer.GetLocalizedFileEx(folder + "a.prx"), folder + "a.prx");
  localizer.setLanguage("en");
  EXPECT_EQ(localizer.GetLocalizedFileEx(folder + "a.prx"), folder + "en/a.prx");
  // This file exists in neither folder: the path then comes back unchanged, and it is up to the
  // caller to find out that nothing is there.
  EXPECT_EQ(localizer.GetLocalizedFileEx(folder + "b.prx"), folder + "b.prx");
}

}  // namespace
}  // namespace ravo
