#include <gmock/gmock.h>

#include <QImage>
#include <QPdfWriter>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/print/CDataTree.h"
#include "platform/print/CLocalizer.h"
#include "platform/print/CPrintEngine.h"
#include "platform/ui/QtBridge.h"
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

constexpr const char* kTable = R"(<title>Liste</title>
  {{#zones}}<band page><p>{{ZONE}}</p><band head><p>Kopf</p>
  {{#rows}}<band><p>{{TEXT}}[{{ZONE}}]</p>{{/rows}}{{/zones}})";

class PrintEngine : public ProjectTest {
 protected:
  PrintEngine() { engine.SetDataPtr(&tree); }

  bool useLayout(std::string_view text) {
    return writeFile(folder + "layout.prx", text) && engine.SetMaskFilePath(folder + "layout.prx");
  }

  std::vector<std::string> printPages(std::string_view layout) {
    EXPECT_TRUE(useLayout(layout));
    EXPECT_TRUE(engine.writePdf(pdf));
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
  CDataTree& zone = top.AddChild().AddValue("ZONE", "<b>A</b> & <band page>{{TEXT}}");
  zone.AddChild().AddValue("TEXT", "oben\r\n        unten\r\n");

  EXPECT_THAT(
      printPages(kTable),
      ElementsAre(AllOf(ContainsRegex("Liste +Haus <Süd>"), HasSubstr("<b>A</b> & <band page>{{TEXT}}"),
                        ContainsRegex("\noben\n +unten\\[\\]"), HasSubstr("Seite 1 von 1"))));
}

TEST_F(PrintEngine, ALongTableRepeatsItsHeadsAndTearsNoBand) {
  CDataTree& first = top.AddChild().AddValue("ZONE", "Erste");
  for (int row = 0; row < 20; ++row)
    first.AddChild().AddValue("TEXT", formatText("a%02d\n.\n.\n.\nz%02d", row, row));
  top.AddChild().AddValue("ZONE", "Zweite");

  const std::vector<std::string> pages = printPages(kTable);
  ASSERT_THAT(pages, ElementsAre(HasSubstr("Erste"), HasSubstr("Erste"),
                                 AllOf(HasSubstr("Zweite"), Not(HasSubstr("z19")))));
  EXPECT_THAT(pages, Each(HasSubstr("Kopf")));
  for (int row = 0; row < 20; ++row) {
    const std::string& page = pages[contains(pages[0], formatText("a%02d", row)) ? 0 : 1];
    EXPECT_THAT(page, AllOf(HasSubstr(formatText("a%02d", row)), HasSubstr(formatText("z%02d", row))));
  }

  {
    QPdfWriter device(toQt(pdf));
    device.setPageRanges(QPageRanges::fromString("2"));
    EXPECT_TRUE(engine.print(device));
  }
  EXPECT_THAT(split(pdfText(pdf), '\f'), ElementsAre(HasSubstr("Seite 2 von 3"), ""));
}

TEST_F(PrintEngine, ABandHigherThanThePageLosesNoLine) {
  std::string lines;
  for (int line = 0; line < 150; ++line) lines += formatText("z%03d\n", line);
  top.AddChild().AddValue("ZONE", "Zone").AddChild().AddValue("TEXT", lines);

  const std::vector<std::string> pages = printPages(kTable);
  EXPECT_THAT(pages, AllOf(testing::SizeIs(3), Each(HasSubstr("Kopf"))));
  for (int line = 0; line < 150; ++line) {
    EXPECT_THAT(pages, testing::Contains(HasSubstr(formatText("z%03d", line))));
  }
}

TEST_F(PrintEngine, AWidePictureTurnsThePaperAndFitsItAndAMissingOneIsLeftOut) {
  QImage wide(4000, 1000, QImage::Format_RGB32);
  wide.fill(Qt::red);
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

TEST_F(PrintEngine, ReportsWhatItCannotUse) {
  ASSERT_TRUE(useLayout(kTable));
  EXPECT_FALSE(engine.writePdf(folder + "no/such/folder.pdf"));

  EXPECT_FALSE(engine.SetMaskFilePath(folder + "missing.prx"));
  EXPECT_FALSE(useLayout("no band"));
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
  EXPECT_EQ(localizer.GetLocalizedFileEx(folder + "b.prx"), folder + "b.prx");
}

}  // namespace
}  // namespace ravo
