#include "ravo/module/Bibliothekslader.h"

#include <gmock/gmock.h>

#include "platform/common/Files.h"
#include "platform/common/SharedLibrary.h"
#include "platform/workbook/Workbook.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// An installation of its own, whose module lies three folders deep.
class Bibliothekslader : public ProjectTest {
 protected:
  Bibliothekslader() { EXPECT_TRUE(createFolders(ordner)); }

  /// Puts a copy of the workbook writer there.
  std::string installiere(const std::string& ort) const {
    const std::string pfad = ordner + ort;
    EXPECT_TRUE(createFolders(folderOf(pfad)));
    EXPECT_TRUE(writeFile(pfad, fileContent(libraryFolder() + "Tools/" + kWorkbookLibrary)));
    return pfad;
  }

  const std::string ordner = scratchFolder() + "a/b/c/";
  const std::string modul = ordner + "RAVO.so";
};

TEST_F(Bibliothekslader, TakesTheNearestOfItsPlaces) {
  EXPECT_EQ(sucheBibliothekspfad(ordner, "x.so"), ordner + "Tools/x.so");
  for (const std::string ort :
       {"Tools/", "../../../Common Files/Dll/", "../../Common Files/Dll/", "../Common Files/Dll/", ""}) {
    const std::string pfad = installiere(ort + "x.so");
    EXPECT_EQ(sucheBibliothekspfad(ordner, "x.so"), pfad);
  }
}

TEST_F(Bibliothekslader, FindsAToolBelowOrBesideTheModulesFolderWithoutAMessage) {
  installiere("Tools/UtilV1_Unten.so");
  installiere("../Tools/utilv1_Daneben.so");
  EXPECT_NE(bindeFunktion({"UtilV1_Unten.so", kWriteWorkbookName}, modul), nullptr);
  EXPECT_NE(bindeFunktion({"utilv1_Daneben.so", kWriteWorkbookName}, modul), nullptr);
  EXPECT_NE(bindeFunktion({"libc.so.6", "strlen"}, modul), nullptr);
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Bibliothekslader, DoesNotSearchAgainForALibraryThatIsLoaded) {
  const std::string pfad = installiere("Tools/UtilV1_Geladen.so");
  ASSERT_NE(bindeFunktion({"UtilV1_Geladen.so", kWriteWorkbookName}, modul), nullptr);
  ASSERT_TRUE(removeFile(pfad));
  EXPECT_NE(bindeFunktion({"UtilV1_Geladen.so", kWriteWorkbookName}, scratchFolder() + "RAVO.so"), nullptr);
  EXPECT_THAT(user.failures, IsEmpty());
}

TEST_F(Bibliothekslader, ReportsAMissingLibraryAndAMissingFunction) {
  EXPECT_EQ(bindeFunktion({"UtilV1_Fehlt.so", "f", 1}, modul), nullptr);
  installiere("Tools/UtilV1_Alt.so");
  EXPECT_EQ(bindeFunktion({"UtilV1_Alt.so", "f", 7}, modul), nullptr);

  const std::string anfang = "Error in " + modul + "!\nRequired program part ";
  EXPECT_THAT(
      user.failures,
      ElementsAre(
          "\nError loading module: UtilV1_Fehlt.so\n2", anfang + "UtilV1_Fehlt.so cannot be found.",
          anfang +
              "UtilV1_Alt.so is not compatible with the current program version.\nMissing function: No. 7"));
}

}  // namespace
}  // namespace ravo
