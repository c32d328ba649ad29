/*
 * Writes small catalog files into a scratch folder, loads them and reads them back through the
 * handles of nodes and articles. The fixture puts a name and a piece of JSON together into a file
 * at the place where a catalog is expected, and the tests then ask for rows, cells, texts and
 * pictures. The loaded catalogs and the selected one are shared by the whole process, so each test
 * has to unload them at its end. Several tests load a second file under the same name, because
 * handles must outlive a reload and a refused file must leave the old content in place.
 */
#include <gmock/gmock.h>

#include "platform/catalog/CatalogStore.h"
#include "platform/catalog/Mat.h"
#include "platform/catalog/telCatalogManager.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "support/ProjectTest.h"
#include "support/ScopedEnvironment.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kSample = R"(
  "articles": {"Rohr": {"text": "Rundrohr", "picture": "rohr.png"}, "FLUCHT": {"picture": "../../x.png"}},
  "nodes": {"Z": {"rows": {"ROHR": [1.5, null, "0x8020", "2.5", "abc", "rohr", "UNLISTED", 0],  // a comment
                           "A": {"10": 7, "2": -1},
                           "B": [[1], {"1": 2}, []]},
                  "nodes": {"b": {}, "B": {}, "A": {}}},
            "Y": {}})";

class Catalog : public ::testing::Test {
 protected:
  // Without this, a catalog named Eins would still be loaded when the next test starts.
  ~Catalog() override { MatUnloadCatalogs(); }

  // The folder gives the catalog its name, not the file: a path such as Eins\Z begins with it.
  // data_ has to end in a slash, since nothing is put in between.
  std::string pathOf(std::string_view name) const {
    return data_ + "Lueftung/Kataloge/" + std::string(name) + "/catalog.json";
  }

  Status loadText(std::string_view name, std::string_view text) {
    EXPECT_TRUE(createFolders(folderOf(pathOf(name))));
    EXPECT_TRUE(writeFile(pathOf(name), text));
    return MatLoadCatalogFile(pathOf(name));
  }

  static std::string fileWith(std::string_view members) {
    return R"({"format": "ravo-catalog", "version": 1, )" + std::string(members) + "}";
  }

  // For files that must load. Comparing the reason with an empty text prints the refusal when a
  // load fails; tests that expect a refusal call loadText() instead.
  MatNode load(std::string_view name, std::string_view members) {
    EXPECT_EQ(loadText(name, fileWith(members)).reason(), "");
    return MatGetCatalogRoot(pathOf(name));
  }

  std::string data_ = scratchFolder();
};

TEST_F(Catalog, KeepsFileOrderAndOpensPaths) {
  const MatNode catalog = load("Eins", kSample);
  const MatNode z = MatOpenNode(catalog, "Z");
  // Z comes before Y as in the file; sorted children would come the other way round.
  EXPECT_THAT(MatGetChildren(catalog), ElementsAre(z, MatOpenNode(catalog, "Y")));
  EXPECT_THAT(MatGetRows(z),
              ElementsAre(MatGetArtikelHandle("Rohr"), MatGetArtikelHandle("A"), MatGetArtikelHandle("B")));
  // Z has both a "b" and a "B". The search that ignores case takes the first in file order, while
  // opening by path below tells the two apart.
  EXPECT_EQ(MatGetNodeName(MatFindChildIgnoreCase(z, "B")), "b");

  const MatNode b = MatOpenNode(catalog, "Z\\B");
  EXPECT_EQ(MatGetNodePath(b), "Eins\\Z\\B");
  EXPECT_EQ(MatOpenNode(0, "Eins\\Z\\B"), b);
  // A path that does not begin with a catalog is looked up in the selected one, and none is
  // selected yet. Selecting by an inner node such as b selects the catalog it belongs to.
  EXPECT_EQ(MatOpenNode(0, "Z"), 0u);
  MatSelectCatalog(b);
  EXPECT_EQ(MatOpenNode(0, "Z"), z);
  // In turn: an empty path, the wrong case, a separator at the end and a missing step in the
  // middle.
  for (const char* path : {"", "z", "Z\\", "Z\\X\\Z"}) EXPECT_EQ(MatOpenNode(0, path), 0u) << path;
}

TEST_F(Catalog, ReadsCellsAsWhatIsAskedForOrLeavesTheOutputAlone) {
  const MatNode z = MatOpenNode(load("Eins", kSample), "Z");
  const auto number = [&](const char* key, int line, int column) {
    // The output starts at 42, a value that no cell holds, so a call that writes nothing can be
    // told from one that writes 0.
    double value = 42.0;
    MatGetCellDouble(value, z, MatGetArtikelHandle(key), line, column);
    return value;
  };
  EXPECT_THAT((std::vector{number("Rohr", 0, 0), number("Rohr", 0, 2), number("Rohr", 0, 3),
                           number("A", 0, 2), number("A", 0, 10), number("B", 1, 1)}),
              ElementsAre(1.5, 0x8020, 2.5, -1, 7, 2));
  // In turn: null, text that is no number, a line past the end, a negative line and an article
  // without a row in this node.
  EXPECT_THAT((std::vector{number("Rohr", 0, 1), number("Rohr", 0, 4), number("Rohr", 1, 0),
                           number("B", -1, 0), number("FLUCHT", 0, 0)}),
              ::testing::Each(42.0));
  EXPECT_EQ(MatGetLineCount(z, MatGetArtikelHandle("B")), 3);

  const ArtikelHandle rohr = MatGetArtikelHandle("Rohr");
  const auto article = [&](int column) {
    ArtikelHandle value = 42;
    MatGetCellArtikel(value, z, rohr, 0, column);
    return value;
  };
  EXPECT_EQ(article(5), rohr);
  EXPECT_EQ(article(1), 42u);
  // The number 0 in a cell is written as "no article", unlike null, which leaves the output alone.
  EXPECT_EQ(article(7), 0u);
  // A cell may name an article that has neither a row nor an entry. It gets a handle that knows
  // its key, but looking the key up does not find it.
  EXPECT_EQ(MatGetArtikelKey(article(6)), "UNLISTED");
  EXPECT_EQ(MatGetArtikelHandle("UNLISTED"), 0u);
}

TEST_F(Catalog, EveryRowOfALargeTableIsFoundThroughRemovalsAndReloads) {
  // Each row names a later one as an article, whose handle the cell keeps.
  const auto table = [](int rows, int offset, int step) {
    std::string text = R"("nodes": {"T": {"rows": {)";
    // With the arguments 200, 0 and 1, row R3 holds 3 and the name R4. The last row names R200,
    // which has no row of its own.
    for (int i = 0; i < rows; ++i)
      text += formatText(R"(%s"R%d": [%d, "R%d"])", i ? "," : "", i, i + offset, i + step);
    return text + "}}, \"U\": {\"rows\": {\"X\": []}}}";
  };
  const MatNode catalog = load("Eins", table(200, 0, 1));
  const MatNode t = MatOpenNode(catalog, "T");
  std::vector<ArtikelHandle> rows;
  // The handles are fetched once and used to the end, so every later read also proves that they
  // are still valid.
  for (int i = 0; i < 200; ++i) rows.push_back(MatGetArtikelHandle(formatText("R%d", i)));
  const auto read = [&](int i) {
    int value = -1;
    MatGetCellInt(value, t, rows[i], 0, 0);
    return value;
  };
  const auto next = [&](int i) {
    ArtikelHandle value = 0;
    MatGetCellArtikel(value, t, rows[i], 0, 1);
    return value;
  };
  for (int i = 0; i < 200; ++i) ASSERT_EQ(read(i), i);
  EXPECT_EQ(next(3), rows[4]);
  EXPECT_FALSE(MatHasRow(t, MatGetArtikelHandle("X")));
  EXPECT_FALSE(MatHasRow(MatOpenNode(catalog, "U"), rows[0]));

  CatalogStore::instance().removeRow(t, rows[7]);
  EXPECT_FALSE(MatHasRow(t, rows[7]));
  for (int i = 0; i < 200; ++i) {
    if (i != 7) {
      ASSERT_EQ(read(i), i);
    }
  }

  // R3 now holds 1003 and names R5. R7, removed above, is back with the new file, and the rows
  // from R100 on are gone.
  load("Eins", table(100, 1000, 2));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(read(i), i + 1000);
  for (int i = 100; i < 200; ++i) ASSERT_FALSE(MatHasRow(t, rows[i]));
  EXPECT_EQ(next(3), rows[5]);
  // R101 no longer has a row, but a cell that names it still yields the handle it had before.
  EXPECT_EQ(next(99), rows[101]);
}

TEST_F(Catalog, EachCatalogHasItsOwnArticles) {
  const MatNode first = load("Eins", kSample);
  MatSelectCatalog(load("Zwei", R"("articles": {"ROHR": {"text": "Flachkanal"}})"));

  EXPECT_EQ(MatGetArtikelText(MatGetArtikelHandle("Rohr")), "Flachkanal");
  EXPECT_EQ(MatGetArtikelText(MatGetArtikelHandle("Eins\\ROHR")), "Rundrohr");
  EXPECT_EQ(MatGetArtikelText(MatGetArtikelHandle("Rohr", first)), "Rundrohr");
  // Zwei is selected but has no A, so the plain key is found in Eins. A key that names its catalog
  // is not looked for elsewhere, which is why "Zwei\A" gives 0 below.
  EXPECT_EQ(MatGetArtikelKey(MatGetArtikelHandle("A")), "A");
  for (const char* key : {"", "0", "Eins\\", "Zwei\\A", "Drei\\A"})
    EXPECT_EQ(MatGetArtikelHandle(key), 0u) << key;

  EXPECT_EQ(MatGetCatalogFolder("BMP"), folderOf(pathOf("Zwei")) + "/BMP/");
  EXPECT_EQ(MatGetArtikelBild(MatGetArtikelHandle("Eins\\Rohr")), folderOf(pathOf("Eins")) + "/BMP/rohr.png");
  // The picture of FLUCHT would lie outside the catalog folder, so no path is given for it.
  EXPECT_EQ(MatGetArtikelBild(MatGetArtikelHandle("FLUCHT")), "");
}

TEST_F(Catalog, NodesAndHandlesSurviveAReload) {
  const MatNode catalog = load("Eins", kSample);
  const MatNode z = MatOpenNode(catalog, "Z");
  const MatNode y = MatOpenNode(catalog, "Y");
  const ArtikelHandle a = MatGetArtikelHandle("A");
  const ArtikelHandle b = MatGetArtikelHandle("B");
  const auto revision = MatGetRevision();
  load("Eins", kSample);
  // Loading the same content again does not count as a change; the revision moves only when the
  // content differs.
  EXPECT_EQ(MatGetRevision(), revision);

  EXPECT_EQ(load("Eins", R"("nodes": {"Neu": {}, "Z": {"rows": {"C": [], "B": [9]}}})"), catalog);
  EXPECT_NE(MatGetRevision(), revision);
  int value = 0;
  EXPECT_TRUE(MatGetCellInt(value, z, b, 0, 0));
  EXPECT_EQ(value, 9);
  EXPECT_FALSE(MatHasRow(z, a));
  EXPECT_EQ(MatGetArtikelHandle("A"), 0u);
  // A has left the catalog and is no longer found by its key, but whoever kept the handle can
  // still learn what it stood for.
  EXPECT_EQ(MatGetArtikelKey(a), "A");
  EXPECT_EQ(MatOpenNode(catalog, "Y"), 0u);

  load("Eins", kSample);
  // A node and an article that return under their old names get their old handles back.
  EXPECT_EQ(MatOpenNode(catalog, "Y"), y);
  EXPECT_EQ(MatGetArtikelHandle("A"), a);
}

TEST_F(Catalog, BadFileIsRefusedWithFileAndPlaceAndChangesNothing) {
  const MatNode catalog = load("Eins", kSample);
  const auto rows = [](const std::string& json) {
    return fileWith("\"nodes\": {\"T\": {\"rows\":\n" + json + "}}");
  };
  std::string deep;
  // The reader must refuse 50,000 open levels with a message instead of descending until the stack
  // is used up.
  for (int i = 0; i < 50'000; ++i) deep += R"("nodes": {"N": {)";
  const std::pair<std::string, const char*> cases[] = {
      {fileWith(kSample).substr(0, 80), "Zeile 2"},
      {R"({"format": "ravo-project", "version": 1})", "kein Katalog"},
      {R"({"format": "ravo-catalog", "version": 2})", "\"version\""},
      {fileWith(deep), "Zeile 1"},
      {fileWith(R"("articles": {"A": {"text": 1}})"), "\"text\""},
      {fileWith(R"("nodes": {"T": {"row": {}}})"), "\"row\""},
      {fileWith(R"("nodes": {"T\\U": {}})"), "Name eines Knotens"},
      {fileWith(R"("nodes": {"T": {}, "T": {}})"), "\"T\": der Schlüssel kommt zweimal vor"},
      {rows(R"({"A": [], "A": []})"), "Zeile 2"},
      {rows(R"({"AB": [], "ab": []})"), "Zeile 2, \"ab\""},
      {rows(R"({"A|B": []})"), "Zeile 2, \"A|B\""},
      {rows(R"({"A": 1})"), "Zeile 2, \"A\""},
      {rows(R"({"A": [true]})"), "Zeile 2: Eine Zelle"},
      {rows(R"({"A": [1, [2]]})"), "Zeile 2: Eine Zelle"},
      {rows(R"({"A": [1e999]})"), "Zeile 2"},
      {rows(R"({"A": {"-1": 0}})"), "Spaltennummer"},
      {rows(R"({"A": {"3x": 0}})"), "Spaltennummer"},
  };
  // Every case loads under the name Eins, over the good catalog from above. The text in a failure
  // message is cut, as the nested case is very long.
  for (const auto& [text, expected] : cases) {
    const std::string reason = loadText("Eins", text).reason();
    EXPECT_THAT(reason, ::testing::AllOf(HasSubstr(pathOf("Eins")), HasSubstr(expected)))
        << text.substr(0, 120);
  }
  // Z still has its three rows, so none of the refused files replaced any part of the catalog.
  EXPECT_EQ(MatGetRows(MatOpenNode(catalog, "Z")).size(), 3u);
}

TEST_F(Catalog, ManagerListsByNameAndLooksAgainOnlyOnRequest) {
  const ScopedEnvironment installed("RAVO_DATA", data_);
  telCatalogManager manager;
  const auto files = [&] {
    std::vector<std::string> paths;
    for (const telCatalogInfo& info : manager.getCatalogList("Lueftung"))
      paths.push_back(manager.ensureMMDLoaded(info));
    return paths;
  };

  load("B", kSample);
  EXPECT_TRUE(createFolders(folderOf(pathOf("Leer"))));
  // A folder without a catalog file is listed too, but yields an empty path when it is to be
  // loaded.
  EXPECT_THAT(files(), ElementsAre(pathOf("B"), ""));
  load("A", kSample);
  // A is on disk now, yet the manager goes on with the list it has until reInit() makes it look
  // again.
  EXPECT_EQ(files().size(), 2u);
  manager.reInit("Lueftung");
  EXPECT_THAT(files(), ElementsAre(pathOf("A"), pathOf("B"), ""));
}

}  // namespace
}  // namespace ravo
