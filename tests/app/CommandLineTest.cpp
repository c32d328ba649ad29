/*
 * Runs ravo-cli as a process of its own and checks its exit status, what it prints and the files
 * it leaves. Most tests design an example into a scratch folder and hand the resulting
 * project.json to calculate or print. Failures are brought about from outside: by edited inputs,
 * by a data folder named in RAVO_DATA, by mounts in a namespace of their own, or by a preloaded
 * library that fails or holds back calls. The statuses expected throughout are 0 for success, 1
 * for a design or catalog with errors, 2 for bad input or a failed write and 3 for a project
 * without a design. Tests that need a mount are skipped where the script reports 99.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "support/Process.h"
#include "support/ProjectTest.h"
#include "support/Spreadsheet.h"
#include "support/Stick.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Several tests rest on the content of this example: its flow of 60, the room named Wohnen, its
// single zone and its eleven terminals.
const char* const kHouse = "einfamilienhaus.json";

/// The example house with one piece of its text replaced.
std::string changedHouse(std::string_view search, std::string_view replacement) {
  const std::string path = scratchFolder() + kHouse;
  // EXPECT is used because googletest's ASSERT returns without a value and cannot stand in a
  // function that has a result. The search text has to occur in the house; otherwise the copy is
  // unchanged, and only the calling test can notice.
  EXPECT_TRUE(writeFile(path, replaceAll(fileContent(examplePath(kHouse)), search, replacement)));
  return path;
}

void expectSameFiles(const std::string& folder, const std::string& other) {
  // The loop below goes by the names in `folder`, so the count is what reveals a file that only
  // `other` has. Folders are looked up from `folder` alone, so callers that must rule out
  // additional ones check listFolders themselves. ASSERT leaves this call only, and the calling
  // test goes on.
  ASSERT_EQ(listFiles(folder).size(), listFiles(other).size()) << folder;
  for (const std::string& file : listFiles(folder)) {
    EXPECT_EQ(fileContent(file), fileContent(joinPath(other, fileNameOf(file)))) << file;
  }
  for (const std::string& below : listFolders(folder))
    expectSameFiles(below, joinPath(other, fileNameOf(below)));
}

// The parameters are the name of an example without its extension and the preset or catalog to
// design it with.
class EveryExample : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(EveryExample, IsDesignedWithoutErrorsAndCalculatesTheSameOnceSaved) {
  const auto& [example, choice] = GetParam();
  const std::string designed = scratchFolder();
  const std::string calculated = scratchFolder();

  // The choices share one parameter list. Musterwerk is the only catalog among them, so it decides
  // which option the value is passed with.
  const ProcessResult design = runCli({"design", examplePath(example + ".json"), "-o", designed,
                                       choice == "Musterwerk" ? "--catalog" : "--preset", choice});
  ASSERT_EQ(design.status, 0) << design.errors << fileContent(designed + "messages.txt");
  EXPECT_THAT(fileContent(designed + "zone-001/report.txt"), HasSubstr("Einstellung:"));
  EXPECT_THAT(fileContent(designed + "zone-001/plan.svg"), HasSubstr("#Kanallaenge_"));

  const ProcessResult calculate = runCli({"calculate", designed + "project.json", "-o", calculated});
  EXPECT_EQ(calculate.status, 0) << calculate.errors;
  // calculate starts from the saved project alone. The same output and byte for byte the same
  // files mean that saving has dropped nothing that the results depend on, and that calculating
  // again changes nothing.
  EXPECT_EQ(calculate.output, design.output);
  expectSameFiles(designed, calculated);
}

// Two examples and four choices make eight tests, named like einfamilienhaus_ZENTRAL. googletest
// accepts only letters, digits and underscores in these names, which new values have to respect.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, EveryExample,
    ::testing::Combine(::testing::Values("einfamilienhaus", "mehrfamilienhaus"),
                       ::testing::Values("ZENTRAL", "UNTERVERTEILT", "DEZENTRAL", "Musterwerk")),
    [](const auto& test) { return std::get<0>(test.param) + '_' + std::get<1>(test.param); });

TEST(CommandLine, AnUnknownNameIsRefusedWithThoseThatExist) {
  // The second text is the list of known names as the message shows it, so the order and the
  // separators are checked as well. A new preset or an additional installed catalog has to be
  // entered here.
  const std::pair<const char*, const char*> cases[] = {{"--catalog", "Musterluft, Musterwerk"},
                                                       {"--preset", "ZENTRAL, UNTERVERTEILT, DEZENTRAL"},
                                                       {"--device", "GERAET_350"}};
  for (const auto& [option, known] : cases) {
    const std::string folder = scratchFolder();
    const ProcessResult result = runCli({"design", examplePath(kHouse), "-o", folder, option, "Nichts"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.errors, AllOf(HasSubstr("\"Nichts\""), HasSubstr(known)));
    // The name is refused before anything is written.
    EXPECT_TRUE(listFiles(folder).empty());
  }
}

TEST(CommandLine, ADesignWithErrorsIsWrittenAllTheSame) {
  const std::string empty = scratchFolder() + "empty.json";
  // A project that is complete down to a dwelling but has no rooms: it can be read, and only the
  // design finds nothing to work on.
  ASSERT_TRUE(writeFile(empty, R"({"format": "ravo-project", "version": 1,
    "sections": [{"floors": [{"dwellings": [{"rooms": []}]}]}]})"));
  // The first case raises a flow to ten times its value, which reads well but gives a design with
  // errors. Both cases have to be accepted as input, or the status would be 2 instead of 1.
  const std::pair<std::string, const char* const> cases[] = {
      {changedHouse("\"flow\": 60", "\"flow\": 600"), "Fehler"},
      // What the design says on the screen goes into the file too.
      {empty, "Fehler: Es existieren keine Räume, in denen Durchlässe ausgelegt werden können!"}};
  for (const auto& [project, message] : cases) {
    const std::string folder = scratchFolder();
    const ProcessResult result = runCli({"design", project, "-o", folder});
    EXPECT_EQ(result.status, 1) << project;
    EXPECT_THAT(fileContent(folder + "messages.txt"), HasSubstr(message));
    // Status 1 still means a full set of results, here represented by the parts list.
    EXPECT_TRUE(fileExists(folder + "parts-list.csv"));
  }
}

TEST(CommandLine, BadInputAndFailedWritesGiveStatusTwo) {
  // A negative flow is refused on reading, unlike the flow of 600 above, which only makes the
  // design faulty.
  const ProcessResult bad =
      runCli({"design", changedHouse("\"flow\": 60", "\"flow\": -1"), "-o", scratchFolder()});
  EXPECT_EQ(bad.status, 2);
  // The line number comes from the example file. A line added to it above this flow changes the
  // number expected here.
  EXPECT_THAT(bad.errors, HasSubstr("Zeile 16, \"flow\""));

  // /dev/null is a device and not a folder, so nothing can be created below it, whatever the
  // user's rights.
  EXPECT_EQ(runCli({"design", examplePath(kHouse), "-o", "/dev/null/out"}).status, 2);
  EXPECT_EQ(runCli({"design"}).status, 2);

  // Loading gives no id, but designing gives ids past what a file can hold: the project is not written as one
  // that could not be opened again.
  const std::string folder = scratchFolder();
  // The elements that the design adds take their ids from lastId on, and this start leaves too few
  // of them for the two rooms' network.
  ASSERT_TRUE(writeFile(folder + "full.json", R"({"format": "ravo-project", "version": 1, "templates": [],
    "lastId": 999999996, "sections": [{"id": 10, "floors": [{"id": 11, "dwellings": [{"id": 12, "rooms": [
      {"id": 13, "name": "Bad", "use": "bath", "flow": 40}, {"id": 14, "name": "Wohnen", "use": "living",
       "flow": 60}]}]}]}]})"));
  const ProcessResult full = runCli({"design", folder + "full.json", "-o", folder + "out"});
  EXPECT_EQ(full.status, 2);
  EXPECT_THAT(full.errors, HasSubstr("mehr Ids oder Nummern"));
  // The other files are not checked here; what counts is that no project is left that could not be
  // read back.
  EXPECT_FALSE(fileExists(folder + "out/project.json"));
  // Status 3 shows that the file itself is readable and merely has no design, so the refusal above
  // comes from the new ids and not from the input.
  EXPECT_EQ(runCli({"calculate", folder + "full.json", "-o", folder + "calculated"}).status, 3);
}

// The status tells that there was nothing to calculate or print, yet print still writes the plan
// of the rooms into the folder.
TEST(CommandLine, AProjectWithoutDesignHasNothingToCalculateOrPrint) {
  const std::string prints = scratchFolder();
  for (const char* command : {"calculate", "print"}) {
    const ProcessResult result = runCli({command, examplePath(kHouse), "-o", prints});
    EXPECT_EQ(result.status, 3) << command;
    EXPECT_THAT(result.output, ::testing::AnyOf(HasSubstr("nicht ausgelegt"), HasSubstr("nicht druckbar")));
  }
  // The plan shows the rooms without a central unit.
  EXPECT_THAT(split(runProgram({"pdfimages", "-list", prints + "Luftmengenpläne.pdf"}).output, '\n'),
              ElementsAre(testing::_, testing::_, ContainsRegex("^ +1 +0 +image +[0-9]{4} +[0-9]{4} "), ""));
  // But a faulty one is faulty still.
  EXPECT_EQ(runCli({"calculate", changedHouse("\"flow\": 60", "\"flow\": -1"), "-o", scratchFolder()}).status,
            2);
}

// Opening a FIFO for reading waits until somebody writes to it, which nobody does here. A program
// that simply opened its input would hang.
TEST(CommandLine, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
  const std::string folder = scratchFolder();
  const std::string cli = programFolder() + "ravo-cli";
  ASSERT_EQ(::mkfifo((folder + "project.json").c_str(), 0600), 0);
  const ProcessResult project =
      runProgram({"timeout", "20", cli, "design", folder + "project.json", "-o", folder + "out"});
  EXPECT_EQ(project.status, 2);
  EXPECT_THAT(project.errors, HasSubstr(folder + "project.json kann nicht gelesen werden"));

  // The same is tried with a catalog in a data folder of the test's own. An unreadable catalog is
  // a catalog error with status 1 here, not bad input.
  const std::string catalog = folder + "Lueftung/Kataloge/Musterwerk/";
  ASSERT_TRUE(createFolders(catalog));
  ASSERT_EQ(::mkfifo((catalog + "catalog.json").c_str(), 0600), 0);
  const ProcessResult check =
      runProgram({"env", "RAVO_DATA=" + folder, "timeout", "20", cli, "check-catalogs"});
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.output,
              HasSubstr(catalog + "catalog.json kann nicht gelesen werden: keine gewöhnliche Datei"));
}

TEST(CommandLine, ADesignWhoseCatalogCannotBeReadIsBadInput) {
  const std::string designed = scratchFolder();
  // Without an option the design takes Musterluft, the catalog that the two cases below damage or
  // leave out.
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", designed}).status, 0);
  const std::string catalogs = "Lueftung/Kataloge/";
  const auto content = [&](const char* catalog) {
    return fileContent(dataFolder() + catalogs + catalog + "/catalog.json");
  };
  // The project's catalog cut short, or missing beside another.
  const std::pair<std::string, std::string> cases[] = {
      {"Musterluft", content("Musterluft").substr(0, 30'000)}, {"Musterwerk", content("Musterwerk")}};
  // In the second case Musterwerk is intact and is the only catalog there. It must not take the
  // place of the missing one, because the project's articles come from Musterluft.
  for (const auto& [catalog, content] : cases) {
    const std::string data = scratchFolder();
    ASSERT_TRUE(createFolders(data + catalogs + catalog));
    ASSERT_TRUE(writeFile(data + catalogs + catalog + "/catalog.json", content));
    for (const char* command : {"calculate", "print"}) {
      const std::string folder = scratchFolder();
      const ProcessResult result = runProgram({"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli",
                                               command, designed + "project.json", "-o", folder});
      // design goes over to another catalog in such a case and ends with 1, but calculate and
      // print work on a finished design and refuse it.
      EXPECT_EQ(result.status, 2) << catalog << ' ' << command;
      EXPECT_THAT(result.errors, HasSubstr("rückgängig gemacht"));
      EXPECT_TRUE(listFiles(folder).empty()) << catalog << ' ' << command;
    }
  }
}

/// The id of the element of that name in a project file as RAVO writes it.
std::string idOf(const std::string& project, const std::string& name) {
  // Searches back from the name to the nearest id before it, so the id has to stand ahead of the
  // name in the record, and the name has to occur in the file. The 6 is the length of the key with
  // its colon and space: from \"id\": 42, \"name\": \"Bad\" the result is 42.
  const std::size_t id = project.rfind("\"id\": ", project.find("\"name\": \"" + name + '"'));
  return project.substr(id + 6, project.find(',', id) - id - 6);
}

TEST(CommandLine, ATerminalWhoseRoomIsAnElementOfAnotherKindIsRefused) {
  const std::string designed = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath("mehrfamilienhaus.json"), "-o", designed}).status, 0);
  const std::string project = fileContent(designed + "project.json");
  // The room reference of the terminal, between its record's reserved field and its name.
  const std::string reference = "\"0\", \"" + idOf(project, "Schlafen") + "\", \"Schlafen (1.2-1)\"";
  // Guards the replacement below. If the format of the record changed, nothing would be replaced,
  // and the test would run on an intact project.
  ASSERT_TRUE(contains(project, reference));

  // A terminal, a central unit and a dwelling. All three ids exist in the project, so a check that
  // the reference leads to some element would not notice them; the kind of the element has to be
  // checked.
  for (const char* other : {"Schlafen (2.2-1)", "Zentralgerät (Wohnung 2 Wohnung)", "Wohnung 2"}) {
    const std::string path = scratchFolder() + "project.json";
    ASSERT_TRUE(writeFile(path, replaceAll(project, reference,
                                           "\"0\", \"" + idOf(project, other) + "\", \"Schlafen (1.2-1)\"")));
    for (const char* command : {"calculate", "print"}) {
      const std::string folder = scratchFolder();
      const ProcessResult result = runCli({command, path, "-o", folder});
      EXPECT_EQ(result.status, 2) << other << ' ' << command;
      EXPECT_THAT(result.errors, AllOf(HasSubstr("wurden entfernt"), HasSubstr("Schlafen (1.2-1)"))) << other;
      // The message names the terminal that had to be dropped, and no results are written for a
      // project that has lost a part.
      EXPECT_TRUE(listFiles(folder).empty()) << other << ' ' << command;
    }
  }
}

TEST(CommandLine, AProjectSavedAfterAFloorWasDeletedIsTakenAsItIs) {
  // The desktop saved it after deleting the upper floor of the decentral design: the floor's distributors
  // stay at the outlets, with the floor's id as their location.
  const std::string project = testFilePath("floor-deleted-dezentral.json");
  for (const char* command : {"calculate", "print"}) {
    const ProcessResult result = runCli({command, project, "-o", scratchFolder()});
    // Both statuses are accepted, since the test is about loading and not about whether the
    // remaining design has errors. What matters is that no reference is reported as broken or
    // lost.
    EXPECT_THAT(result.status, AnyOf(0, 1)) << command << ": " << result.errors;
    EXPECT_THAT(result.errors, Not(AnyOf(HasSubstr("Verweis"), HasSubstr("verloren")))) << command;
  }
}

// The result project.json has the same name as the input and would overwrite it if the output goes
// to the input's folder.
TEST(CommandLine, TheInputIsNeverReplaced) {
  const std::string folder = scratchFolder();
  const std::string text = fileContent(examplePath(kHouse));
  ASSERT_TRUE(writeFile(folder + "project.json", text));
  EXPECT_EQ(runCli({"design", folder + "project.json", "-o", folder}).status, 2);
  EXPECT_EQ(fileContent(folder + "project.json"), text);

  // Nor where a link in the folder names it.
  const std::string linked = scratchFolder();
  // The paths differ here although both lead to the same file, so comparing the names is not
  // enough to recognize the input.
  ASSERT_EQ(::symlink((folder + "project.json").c_str(), (linked + "project.json").c_str()), 0);
  EXPECT_EQ(runCli({"design", folder + "project.json", "-o", linked}).status, 2);
  EXPECT_EQ(fileContent(folder + "project.json"), text);

  // Nor removed where it bears the name of an earlier run's result.
  const std::string earlier = scratchFolder();
  ASSERT_TRUE(createFolders(earlier + "zone-002"));
  // The house has a single zone, so a run clears away an earlier zone-002. Here that folder holds
  // the input itself, under the name of a result. The run succeeds, and the file has to stay.
  ASSERT_TRUE(writeFile(earlier + "zone-002/report.txt", text));
  EXPECT_EQ(runCli({"design", earlier + "zone-002/report.txt", "-o", earlier}).status, 0);
  EXPECT_EQ(fileContent(earlier + "zone-002/report.txt"), text);
}

// Qt's xcb platform needs an X server. It is asked for here while DISPLAY is removed, so the print
// succeeds only if it does not depend on the user's display settings.
TEST(CommandLine, PrintsTheHouseWithoutADisplayAndWithTheCalculatedSettings) {
  const std::string designed = scratchFolder();
  const std::string prints = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", designed}).status, 0);
  const ProcessResult result =
      runProgram({"env", "-u", "DISPLAY", "QT_QPA_PLATFORM=xcb", programFolder() + "ravo-cli", "print",
                  designed + "project.json", "-o", prints});
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(listFiles(prints).size(), 6U);

  const std::string printed = pdfText(prints + "Drosseleinstellungen Durchlässe.pdf") +
                              pdfText(prints + "Drosseleinstellungen Verteiler.pdf");
  // The report names a distributor's throttle again for each strand.
  std::map<std::string, std::string> settingAt;
  std::string place;
  for (const std::string& line : split(fileContent(designed + "zone-001/report.txt"), '\n')) {
    if (line.starts_with("Ort:")) place = line;
    // The place line is the key, so a throttle that is named again for another strand overwrites
    // its own entry and is counted once.
    if (line.starts_with("Einstellung:")) settingAt[place] = trim(line.substr(line.find(':') + 1));
  }
  // A multiset, because several valves may have the same setting and each of them needs its line
  // in the prints.
  std::multiset<std::string> calculated;
  for (const auto& entry : settingAt) calculated.insert(entry.second);
  ASSERT_EQ(calculated.size(), 12U) << "eleven valves and one throttle in the distributor";
  for (const std::string& setting : calculated) {
    // The two spaces in front make sure that the whole column is compared: a setting of 12 is not
    // found in a line that ends with 112.
    const auto isSetting = [&](const std::string& line) { return line.ends_with("  " + setting); };
    // The number of lines has to match too. A setting that two valves share must be printed
    // exactly twice in the two documents together.
    EXPECT_EQ(std::ranges::count_if(split(printed, '\n'), isSetting), calculated.count(setting)) << setting;
  }

  // The output names an existing file, which cannot serve as a folder.
  EXPECT_EQ(runCli({"print", designed + "project.json", "-o", designed + "messages.txt"}).status, 2);
}

TEST(CommandLine, TheCatalogCheckTellsSoundCatalogsFromFaultyOnes) {
  const ProcessResult sound = runCli({"check-catalogs"});
  EXPECT_EQ(sound.status, 0) << sound.output;
  EXPECT_THAT(sound.output,
              AllOf(HasSubstr("Musterluft"), HasSubstr("Musterwerk"), Not(HasSubstr("Fehler:"))));

  // The same catalog without its pictures.
  const std::string data = scratchFolder();
  const std::string catalog = "Lueftung/Kataloge/Musterwerk/";
  ASSERT_TRUE(createFolders(data + catalog));
  ASSERT_TRUE(
      writeFile(data + catalog + "catalog.json", fileContent(dataFolder() + catalog + "catalog.json")));
  EXPECT_EQ(runProgram({"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli", "check-catalogs"}).status,
            1);
}

// The folder for catalogs exists but is empty, which must not pass as a check without findings.
TEST(CommandLine, TheCatalogCheckWithoutCatalogsSaysSo) {
  const std::string data = scratchFolder();
  ASSERT_TRUE(createFolders(data + "Lueftung/Kataloge"));
  const ProcessResult check =
      runProgram({"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli", "check-catalogs"});
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.output, HasSubstr("Fehler:   Es sind keine Lüftungsdaten vorhanden."));
}

TEST(CommandLine, AnOptionWithAnEmptyValueIsRefusedForWhatItIs) {
  // The empty value stands in different positions, both before and after other options. In the
  // first case -o follows directly and must not be taken for the catalog's name.
  const std::vector<std::vector<std::string>> cases = {
      {"design", examplePath(kHouse), "--catalog=", "-o", scratchFolder()},
      {"design", examplePath(kHouse), "-o", scratchFolder(), "--catalog="},
      {"design", examplePath(kHouse), "-o", scratchFolder(), "--preset="},
      {"export-sets", scratchFolder() + "sets.xlsx", "--catalog="},
  };
  for (const std::vector<std::string>& arguments : cases) {
    // Finds the option under test by its equals sign, so no other argument of a case may end with
    // one.
    const std::string option =
        *std::ranges::find_if(arguments, [](const std::string& argument) { return argument.ends_with('='); });
    const ProcessResult result = runCli(arguments);
    EXPECT_EQ(result.status, 2) << option;
    // The complaint has to be about the option itself, not about an output that seems to be
    // missing because the arguments were read differently.
    EXPECT_THAT(result.errors, AllOf(HasSubstr(option + " has no value"), Not(HasSubstr("--output"))));
  }
  // Here the value is given, but as an empty argument of its own, so the message speaks of an
  // empty name and not of a missing value.
  const ProcessResult spaced =
      runCli({"design", examplePath(kHouse), "-o", scratchFolder(), "--catalog", ""});
  EXPECT_EQ(spaced.status, 2);
  EXPECT_THAT(spaced.errors, HasSubstr("the name is empty"));
}

TEST(CommandLine, TheHelpNamesEveryExitStatus) {
  const ProcessResult help = runCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output,
              AllOf(HasSubstr("1 the design or the catalog has errors"),
                    HasSubstr("3 the project has no design"), HasSubstr("design found no zone")));
}

TEST(CommandLine, ExportsTheSetsOfTheChosenCatalogToANewFileOnly) {
  const std::string path = scratchFolder() + "sets.xlsx";
  const ProcessResult result = runCli({"export-sets", path, "--catalog", "Musterwerk"});
  ASSERT_EQ(result.status, 0) << result.errors;
  // The first entry at index 5 belongs to a set, and its prefix shows that the sets come from the
  // chosen catalog.
  EXPECT_THAT(readSpreadsheet(path).at(5).front(), ::testing::StartsWith("MW"));

  const std::string written = fileContent(path);
  // The second export names no catalog and would write other sets, so replacing the file would
  // show in the comparison below.
  EXPECT_EQ(runCli({"export-sets", path}).status, 2);
  EXPECT_EQ(fileContent(path), written);
  EXPECT_EQ(runCli({"export-sets", "/dev/null/sets.xlsx"}).status, 2);
}

void link(const std::string& target, const std::string& name) {
  // ASSERT ends this helper only; the calling test goes on after a failed link.
  ASSERT_EQ(::symlink(target.c_str(), name.c_str()), 0) << name;
}

/// All files in the folder and below it, hidden ones too.
std::vector<std::string> allFiles(const std::string& folder) {
  // With -type f find does not report symbolic links, so a link that a test has placed is missing
  // from the list until a regular file takes its place.
  const ProcessResult found = runProgram({"find", folder, "-type", "f"});
  if (found.output.empty()) return {};
  std::vector<std::string> files = split(trim(found.output), '\n');
  // find gives no fixed order, and callers compare these lists element by element.
  std::ranges::sort(files);
  return files;
}

/// A data folder whose catalogs are those of the installation, except where `catalogs` names another folder.
std::string dataFolderWith(const std::map<std::string, std::string>& catalogs) {
  // The parts are linked and not copied, so writing below this folder through a link would change
  // the installation. A test that has to damage something needs its own copy of it. The name of
  // the link is the name that the program sees for the catalog.
  const std::string data = scratchFolder();
  const std::string installed = dataFolder() + "Lueftung/";
  EXPECT_TRUE(createFolders(data + "Lueftung/Kataloge"));
  for (const char* folder : {"Support", "User-Standards"})
    link(installed + folder, data + "Lueftung/" + folder);
  for (const auto& [name, folder] : catalogs) link(folder, data + "Lueftung/Kataloge/" + name);
  return data;
}

// Musterluft is damaged in several ways beside an intact Musterwerk. Each kind of damage must have
// the same outcome: the design goes on with the other catalog and says so, while a catalog asked
// for by name is not replaced.
TEST(CommandLine, ACatalogThatCannotBeReadIsACatalogErrorThatNamesTheCatalogUsedInstead) {
  const std::string installed = dataFolder() + "Lueftung/Kataloge/";
  const std::string content = fileContent(installed + "Musterluft/catalog.json");
  struct Damage {
    const char* what;
    // Puts the damaged catalog.json at the given path and tells whether that worked.
    std::function<bool(const std::string& file)> make;
  };
  const auto write = [](std::string text) {
    // The text is captured by value, since the function is called long after the argument of
    // `write` has gone.
    return [text](const std::string& file) { return static_cast<bool>(writeFile(file, text)); };
  };
  // The binary text contains a NUL and is therefore given with its length of 10; as a plain C
  // string it would end before it. The cut and NUL cases are made from the real catalog, so they
  // differ from a good one in a single respect.
  const Damage damages[] = {
      {"cut short", write(content.substr(0, 30'000))},
      {"empty", write("")},
      {"binary", write(std::string("\x89PNG\r\n\x1a\n\xff\0", 10))},
      {"with a NUL byte", write(std::string(content).insert(content.find('{') + 1, 1, '\0'))},
      {"a FIFO", [](const std::string& file) { return ::mkfifo(file.c_str(), 0600) == 0; }},
      {"a folder", [](const std::string& file) { return static_cast<bool>(createFolders(file)); }},
      {"a link to /dev/zero",
       [](const std::string& file) { return ::symlink("/dev/zero", file.c_str()) == 0; }},
      {"missing", [](const std::string& /*file*/) { return true; }},
  };
  for (const auto& [what, make] : damages) {
    const std::string damaged = scratchFolder();
    // The folder is otherwise empty, so for the missing case it simply stays as it is.
    ASSERT_TRUE(make(damaged + "catalog.json")) << what;
    const std::string data =
        dataFolderWith({{"Musterluft", damaged}, {"Musterwerk", installed + "Musterwerk"}});
    const std::string musterluft = data + "Lueftung/Kataloge/Musterluft";
    const std::string folder = scratchFolder();
    const auto cli = [&](std::vector<std::string> arguments) {
      // Reading a FIFO or /dev/zero to its end would never finish; timeout turns that into status
      // 124, which no check below accepts.
      arguments.insert(arguments.begin(),
                       {"env", "RAVO_DATA=" + data, "timeout", "20", programFolder() + "ravo-cli"});
      return runProgram(arguments);
    };

    // The results are complete, but the catalog that was passed over counts as an error of the
    // design and gives status 1.
    EXPECT_EQ(cli({"design", examplePath(kHouse), "-o", folder}).status, 1) << what;
    EXPECT_THAT(fileContent(folder + "messages.txt"),
                AllOf(HasSubstr("Der Katalog \"Musterluft\" wird nicht verwendet: " + musterluft),
                      HasSubstr("Das Projekt verwendet den Katalog \"Musterwerk\"")))
        << what;
    // The parts list proves that the articles really come from the catalog that the message names.
    EXPECT_THAT(fileContent(folder + "parts-list.csv"), HasSubstr("(Musterwerk)")) << what;
    const ProcessResult check = cli({"check-catalogs"});
    EXPECT_EQ(check.status, 1) << what;
    EXPECT_THAT(check.output, HasSubstr("Fehler:   " + musterluft)) << what;
    // With the catalog chosen by name there is no other to fall back on, so this is bad input.
    EXPECT_EQ(cli({"design", examplePath(kHouse), "-o", scratchFolder(), "--catalog", "Musterluft"}).status,
              2)
        << what;

    // The export takes the catalog that the design took, and says so as the design does.
    const std::string sets = scratchFolder() + "sets.xlsx";
    const ProcessResult exported = cli({"export-sets", sets});
    EXPECT_EQ(exported.status, 1) << what;
    EXPECT_THAT(exported.errors, HasSubstr("Die Sets stammen aus dem Katalog \"Musterwerk\"")) << what;
    // Said once, as the catalogs are loaded.
    const std::string passedOver = "Der Katalog \"Musterluft\" wird nicht verwendet";
    // If the first and the last occurrence are at the same place, the message appears at most
    // once; the next line rules out that it is absent.
    EXPECT_EQ(exported.errors.find(passedOver), exported.errors.rfind(passedOver)) << what << exported.errors;
    EXPECT_NE(exported.errors.find(passedOver), std::string::npos) << what;
    EXPECT_THAT(readSpreadsheet(sets).at(5).front(), ::testing::StartsWith("MW")) << what;
    // The export follows the same rule for a catalog chosen by name.
    EXPECT_EQ(cli({"export-sets", scratchFolder() + "sets.xlsx", "--catalog", "Musterluft"}).status, 2)
        << what;
  }
}

TEST(CommandLine, ACatalogThatNoProjectWouldTakeIsNamedButChangesNoStatus) {
  // Named after the installed ones, so that no design takes them for its first.
  const std::string installed = dataFolder() + "Lueftung/Kataloge/";
  // Zerbrochen has a catalog file that breaks off, Zleer is a folder without one.
  const std::string broken = scratchFolder();
  ASSERT_TRUE(writeFile(broken + "catalog.json", "{\"format\": "));
  const std::string data = dataFolderWith({{"Musterluft", installed + "Musterluft"},
                                           {"Musterwerk", installed + "Musterwerk"},
                                           {"Zerbrochen", broken},
                                           {"Zleer", scratchFolder()}});
  const auto cli = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli"});
    return runProgram(arguments);
  };
  // The two unusable catalogs are named on the error output of every run, even where the status is
  // 0.
  const auto expectNamed = [](const ProcessResult& result, const std::string& run) {
    EXPECT_THAT(result.errors, AllOf(HasSubstr("Der Katalog \"Zerbrochen\" wird nicht verwendet"),
                                     HasSubstr("Der Katalog \"Zleer\" wird nicht verwendet")))
        << run;
  };

  const std::string designed = scratchFolder();
  const ProcessResult design = cli({"design", examplePath(kHouse), "-o", designed});
  EXPECT_EQ(design.status, 0) << design.errors;
  expectNamed(design, "design");
  // The design did not depend on them, so its messages, which belong to the project, do not
  // mention any catalog.
  EXPECT_THAT(fileContent(designed + "messages.txt"), Not(HasSubstr("Katalog")));
  for (const char* command : {"calculate", "print"}) {
    const ProcessResult result = cli({command, designed + "project.json", "-o", scratchFolder()});
    EXPECT_EQ(result.status, 0) << command << result.errors;
    expectNamed(result, command);
  }
  const ProcessResult chosen =
      cli({"design", examplePath(kHouse), "-o", scratchFolder(), "--catalog", "Musterwerk"});
  EXPECT_EQ(chosen.status, 0) << chosen.errors;
  EXPECT_EQ(cli({"export-sets", scratchFolder() + "sets.xlsx"}).status, 0);

  const ProcessResult check = cli({"check-catalogs"});
  // The check judges the catalogs themselves and so fails where the other commands succeed. It
  // names the file for the broken catalog and the folder for the empty one.
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.output,
              AllOf(HasSubstr("Fehler:   " + data + "Lueftung/Kataloge/Zerbrochen/catalog.json"),
                    HasSubstr("Fehler:   " + data + "Lueftung/Kataloge/Zleer: ")));
}

TEST(CommandLine, AnInfiniteLossFailsThePressureCheckAndNoFileShowsAFigureForIt) {
  const std::string installed = dataFolder() + "Lueftung/Kataloge/Musterluft/";
  const std::string content = fileContent(installed + "catalog.json");
  // Each case replaces a piece of the catalog's text. `value` has to match that text exactly, with
  // its spaces, and `shown` is what the report then says instead of a figure.
  const struct {
    const char* what;
    std::string value;
    std::string infinite;
    std::string shown;
  } cases[] = {
      {"a duct's formula beyond every number", R"("0.891*(V/220)^1.82")", R"("V/0.0")",
       "max. Strangdruckverlust Zuluft: keine Zahl Pa"},
      // A zeta may be below 0, and so is the loss of this bend in the outdoor and exhaust air ducts.
      {"a bend's zeta below every number", R"("ML-B160-90":    [0.35, 0.35, 201.1])",
       R"("ML-B160-90":    [-1e308, -1e308, 201.1])", "erforderlicher externer Druckverlust: keine Zahl Pa"},
  };
  // The zeta of -1e308 is still a finite number, as a double reaches to about 1.8e308. The file
  // can thus be read, and the value leaves the range only in the calculation.
  for (const auto& [what, value, infinite, shown] : cases) {
    SCOPED_TRACE(what);
    const std::string catalog = scratchFolder();
    // Without this check a catalog edited elsewhere could leave the replacement without effect.
    ASSERT_TRUE(contains(content, value));
    ASSERT_TRUE(writeFile(catalog + "catalog.json", replaceAll(content, value, infinite)));
    // The pictures are linked beside the changed file, since a catalog without them is faulty for
    // a different reason.
    link(installed + "BMP", catalog + "BMP");
    // Musterluft is the only catalog, so the design cannot go over to another one.
    const std::string data = dataFolderWith({{"Musterluft", catalog}});
    const auto cli = [&](std::vector<std::string> arguments) {
      arguments.insert(arguments.begin(), {"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli"});
      return runProgram(arguments);
    };

    const std::string designed = scratchFolder();
    const ProcessResult design = cli({"design", examplePath(kHouse), "-o", designed});
    EXPECT_EQ(design.status, 1);
    // The limit has to count as exceeded although there is no number to compare or show, and the
    // message says so in words.
    EXPECT_THAT(fileContent(designed + "messages.txt"),
                HasSubstr("Der max. externe Druckverlust (170.0 Pa) für das Lüftungsgerät wurde auf der "
                          "Zuluftseite überschritten (max. Strangdruckverlust: keine Zahl)"));
    EXPECT_THAT(fileContent(designed + "zone-001/report.txt"), HasSubstr(shown));
    const std::string prints = scratchFolder();
    EXPECT_EQ(cli({"print", designed + "project.json", "-o", prints}).status, 1);

    // Everything that a user may read is gathered: the printed summary, all files of the design
    // and the text of the prints.
    std::vector<std::string> texts = {design.output};
    for (const std::string& file : allFiles(designed)) texts.push_back(fileContent(file));
    for (const std::string& file : listFiles(prints)) texts.push_back(pdfText(file));
    for (const std::string& text : texts) {
      // Semicolons and line breaks become spaces, so that the fields of the parts list are single
      // words too.
      for (const std::string& word : split(replaceAll(replaceAll(text, ";", " "), "\n", " "), ' ')) {
        // Whole words are compared, so that a name such as Einfamilienhaus, which contains inf, is
        // accepted. 2147483647 is the largest 32-bit integer, which a conversion of an infinite
        // value may leave behind.
        EXPECT_THAT(word, Not(::testing::AnyOf("inf", "-inf", "nan", "-nan", "2147483647", "inf;")));
      }
    }
  }
}

TEST(CommandLine, ACatalogNamedWithABackslashIsRefusedWithItsReason) {
  // Stored articles and node paths would split the name at it, and the project would not read back.
  const std::string installed = dataFolder() + "Lueftung/Kataloge/";
  // The folder's name has one backslash. In byte order it stands before Musterluft, so this is the
  // catalog that a design would try first.
  const std::string data =
      dataFolderWith({{"Mus\\ter", installed + "Musterwerk"}, {"Musterluft", installed + "Musterluft"}});
  const auto cli = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli"});
    return runProgram(arguments);
  };
  const std::string reason = "Der Name des Katalogs enthält einen Backslash";

  const ProcessResult check = cli({"check-catalogs"});
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.output, HasSubstr(reason));
  const ProcessResult chosen =
      cli({"design", examplePath(kHouse), "-o", scratchFolder(), "--catalog", "Mus\\ter"});
  EXPECT_EQ(chosen.status, 2);
  EXPECT_THAT(chosen.errors, HasSubstr(reason));

  const std::string folder = scratchFolder();
  // As with a damaged catalog, the design uses the next one and ends with status 1.
  EXPECT_EQ(cli({"design", examplePath(kHouse), "-o", folder}).status, 1);
  EXPECT_THAT(fileContent(folder + "messages.txt"),
              HasSubstr("Das Projekt verwendet den Katalog \"Musterluft\""));
  // The project names its catalog, which the refused one does not change.
  const ProcessResult calculated = cli({"calculate", folder + "project.json", "-o", scratchFolder()});
  // The refusal is still reported, but the project's own catalog is intact, so the status stays 0.
  EXPECT_EQ(calculated.status, 0);
  EXPECT_THAT(calculated.errors, HasSubstr(reason));
}

TEST(CommandLine, WritesNothingThroughALinkInItsFolder) {
  const std::string elsewhere = scratchFolder();
  ASSERT_TRUE(createFolders(elsewhere + "folder"));
  // The targets lie outside the output folders. Their text is compared at the end and would change
  // if a result were written through a link.
  for (const char* name : {"messages", "project", "print"}) ASSERT_TRUE(writeFile(elsewhere + name, "kept"));
  const std::string folder = scratchFolder();
  link(elsewhere + "messages", folder + "messages.txt");
  link(elsewhere + "project", folder + "project.json");

  const ProcessResult design = runCli({"design", examplePath(kHouse), "-o", folder});
  EXPECT_EQ(design.status, 0) << design.errors;
  // The link has been replaced by a file of the run's own, which is what renaming a finished file
  // onto a link does.
  EXPECT_THAT(fileContent(folder + "project.json"), HasSubstr("ravo-project"));

  const std::string prints = scratchFolder();
  link(elsewhere + "print", prints + "Luftmengenpläne.pdf");
  EXPECT_EQ(runCli({"print", folder + "project.json", "-o", prints}).status, 0);
  EXPECT_THAT(fileContent(prints + "Luftmengenpläne.pdf"), ::testing::StartsWith("%PDF"));

  const std::string linkedZone = scratchFolder();
  // A linked zone folder is different from a linked file: files created in it would land
  // elsewhere, so the run refuses it instead of replacing it.
  link(elsewhere + "folder", linkedZone + "zone-001");
  const ProcessResult refused = runCli({"design", examplePath(kHouse), "-o", linkedZone});
  EXPECT_EQ(refused.status, 2);
  EXPECT_THAT(refused.errors, HasSubstr("zone-001"));
  // The summary must not announce a zone that was not written.
  EXPECT_THAT(refused.output, Not(HasSubstr("zone-001")));

  for (const char* name : {"messages", "project", "print"}) EXPECT_EQ(fileContent(elsewhere + name), "kept");
  EXPECT_TRUE(listFiles(elsewhere + "folder").empty());
}

TEST(CommandLine, AKilledDesignLeavesNoFileCutOffAndTheNextRunNoDraft) {
  // A design takes about a tenth of a second; the kills fall all over it.
  for (int milliseconds = 0; milliseconds <= 150; milliseconds += 10) {
    // There are 16 passes in steps of 10 ms. A duration of 0 switches timeout off, so the first
    // pass runs to its end, and the later ones are killed after 10 to 150 ms if they are still
    // running.
    const std::string folder = scratchFolder();
    // In the foreground, timeout kills the run alone and waits until it is gone; else it also kills itself
    // and returns while the run may still be dying, holding its folder.
    runProgram({"timeout", "--foreground", "-s", "KILL", formatText("%.3f", milliseconds / 1000.0),
                programFolder() + "ravo-cli", "design", examplePath(kHouse), "-o", folder});
    for (const std::string& entry : allFiles(folder)) {
      // A kill between a draft's link into the folder and its rename leaves it; the next run removes it.
      if (fileNameOf(entry).starts_with(".")) continue;
      const std::string text = fileContent(entry);
      // SVG and JSON files are judged by their closing text, the parts list and reports by not
      // being empty. Other files, such as messages.txt, may rightly be empty and are accepted as
      // they are.
      const bool whole = entry.ends_with(".svg")    ? text.ends_with("</svg>\n")
                         : entry.ends_with(".json") ? text.ends_with("}\n")
                         : entry.ends_with(".csv") || entry.ends_with("report.txt") ? !text.empty()
                                                                                    : true;
      EXPECT_TRUE(whole) << entry;
    }
    // The kill may have come before the zone folder existed. The drafts are then placed by hand,
    // because a kill rarely falls into the moment that leaves one.
    ASSERT_TRUE(createFolders(folder + "zone-001"));
    for (const char* draft : {".ravo-abcd1234.draft", "zone-001/.ravo-0123wxyz.draft"})
      ASSERT_TRUE(writeFile(folder + draft, ""));
    ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", folder}).status, 0);
    // allFiles lists hidden files as well, which is what makes a remaining draft visible.
    for (const std::string& entry : allFiles(folder))
      EXPECT_THAT(fileNameOf(entry), Not(::testing::StartsWith(".")));
  }
}

TEST(CommandLine, ABackslashInAPathIsPartOfAName) {
  const std::string folder = scratchFolder();
  ASSERT_TRUE(createFolders(folder + "a"));
  // If the backslash were taken for a separator, the run would open this file, which is no
  // project, and fail.
  ASSERT_TRUE(writeFile(folder + "a/b.json", "another project"));
  ASSERT_TRUE(writeFile(folder + "a\\b.json", fileContent(examplePath(kHouse))));

  // The output is one folder whose name contains backslashes and dots. Read as separators, the
  // same text would lead out of the scratch folder into its parent, which the last check looks at.
  const ProcessResult result = runCli({"design", folder + "a\\b.json", "-o", folder + "out\\..\\..\\x"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(fileExists(folder + "out\\..\\..\\x/zone-001/plan.svg"));
  EXPECT_FALSE(fileExists(folderOf(folderOf(folder)) + "/x/project.json"));
}

/// Runs the shell script in a mount namespace of its own, with the arguments as $1, $2 and so on; the script
/// ends with status 99 where it could not mount what it needs.
ProcessResult runInOwnMounts(const std::string& script, const std::vector<std::string>& arguments) {
  // unshare -r makes the user root inside the new namespace, so mounting needs no rights outside
  // it, and the mounts vanish with the script. The sh behind the script becomes $0, so that the
  // arguments begin with $1.
  std::vector<std::string> command{"unshare", "-rm", "sh", "-c", script, "sh"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runProgram(command);
}

TEST(CommandLine, AFullDiskLeavesThePreviousResultsWholeAndSaysWhy) {
  // The house is written on a small tmpfs, which is then filled up but for room for part of the next run.
  const std::string disk = scratchFolder();
  const std::string kept = scratchFolder();
  // The script designs the house on a tmpfs of 1 MB, lets dd fill the rest and shortens the filler
  // by 160k, so that the larger project fails while it is being written. The folder is then copied
  // out to $5, as the tmpfs is gone afterwards. Status 98 means that the first design has failed
  // already.
  const ProcessResult result = runInOwnMounts(
      R"(mount -t tmpfs -o size=1m none "$1" || exit 99; "$2" design "$3" -o "$1/out" >/dev/null || exit 98
         dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null; truncate -s -160k "$1/filler"
         "$2" design "$4" -o "$1/out"; status=$?; cp -a "$1/out/." "$5"; exit $status)",
      {disk, programFolder() + "ravo-cli", examplePath(kHouse), examplePath("mehrfamilienhaus.json"), kept});
  if (result.status == 99) GTEST_SKIP() << "no tmpfs can be mounted here: " << result.errors;
  EXPECT_EQ(result.status, 2);
  // `disk` ends with a separator and the script adds another, so the path appears in the message
  // with both.
  EXPECT_THAT(result.errors, AllOf(HasSubstr(disk + "/out/"), HasSubstr("No space left on device")));
  EXPECT_THAT(result.output, Not(HasSubstr("zone-00")));

  const std::string house = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", house}).status, 0);
  // The count includes hidden files, so a draft left by the failed run would show here.
  EXPECT_EQ(allFiles(kept).size(), allFiles(house).size());
  expectSameFiles(house, kept);
  // The zone folders that the failed run made for the larger project go again.
  EXPECT_THAT(listFolders(kept), ElementsAre(kept + "zone-001"));
}

TEST(CommandLine, AFolderShowsOnlyTheResultsOfTheLastRun) {
  const std::string folder = scratchFolder();
  // The decentral design of the larger house has at least two zones; the plain house has one, so
  // the next run has a zone folder to clear away.
  ASSERT_EQ(
      runCli({"design", examplePath("mehrfamilienhaus.json"), "-o", folder, "--preset", "DEZENTRAL"}).status,
      0);
  ASSERT_TRUE(fileExists(folder + "zone-002/report.txt"));
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", folder}).status, 0);
  EXPECT_THAT(listFolders(folder), ElementsAre(folder + "zone-001"));
  const std::string fresh = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", fresh}).status, 0);
  // A folder used before has to look exactly like a new one.
  expectSameFiles(fresh, folder);

  // What RAVO did not write it leaves alone, and says so before it writes anything.
  ASSERT_TRUE(writeFile(folder + "zone-001/notes.txt", "mine"));
  ASSERT_TRUE(createFolders(folder + "zone-002"));
  // A link bearing the name of a result is not a result that a run has written, so zone-002 may
  // not be cleared away either.
  link(folder + "project.json", folder + "zone-002/plan.svg");
  const std::string before = fileContent(folder + "project.json");
  const ProcessResult refused = runCli({"design", examplePath("mehrfamilienhaus.json"), "-o", folder});
  EXPECT_EQ(refused.status, 2);
  // Either of the two folders may be the one that is named, so the text is checked only up to the
  // digit in which they differ.
  EXPECT_THAT(refused.errors, HasSubstr("zone-00"));
  EXPECT_EQ(fileContent(folder + "zone-001/notes.txt"), "mine");
  EXPECT_EQ(fileContent(folder + "project.json"), before);
}

/// The names of the files in the folder and below it, hidden ones too.
std::vector<std::string> allNames(const std::string& folder) {
  std::vector<std::string> names;
  // The folder has to be given with its closing separator, or the names would start with one.
  for (const std::string& file : allFiles(folder)) names.push_back(file.substr(folder.size()));
  return names;
}

TEST(CommandLine, AnEarlierZoneFolderThatCannotBeRemovedFailsTheRunBeforeItChangesAnything) {
  const std::string folder = scratchFolder();
  const std::string earlier = scratchFolder();
  // Both folders get the same design. The second stays untouched and serves as the record of what
  // the first contained.
  for (const std::string& output : {folder, earlier}) {
    ASSERT_EQ(runCli({"design", examplePath("mehrfamilienhaus.json"), "-o", output, "--preset", "DEZENTRAL"})
                  .status,
              0);
  }
  // The script mounts zone-002 onto itself and makes that mount read-only, so its files can be
  // read but not removed. The run has to find this out before it replaces any file in the rest of
  // the folder.
  ASSERT_TRUE(fileExists(folder + "zone-002/report.txt"));
  // The house has one zone, so that zone-002 would have to go.
  const ProcessResult result = runInOwnMounts(
      R"(mount --bind "$1/zone-002" "$1/zone-002" && mount -o remount,bind,ro "$1/zone-002" || exit 99
         "$2" design "$3" -o "$1")",
      {folder, programFolder() + "ravo-cli", examplePath(kHouse)});
  if (result.status == 99) GTEST_SKIP() << "no folder can be made read-only here: " << result.errors;
  EXPECT_EQ(result.status, 2);
  // design speaks English, whatever the language of the tests.
  EXPECT_THAT(result.errors, AllOf(HasSubstr(folder + "zone-002 kann nicht entfernt werden"),
                                   AnyOf(HasSubstr("Read-only file system"),
                                         HasSubstr(std::generic_category().message(EROFS)))));
  EXPECT_THAT(result.output, Not(HasSubstr("zone-00")));
  // The names are compared first, hidden ones included, because the run must not leave a draft
  // either.
  EXPECT_EQ(allNames(folder), allNames(earlier));
  expectSameFiles(earlier, folder);
}

TEST(CommandLine, TheCleanUpRemovesOnlyItsOwnDraftsAndNeverTheInput) {
  // The first is named as the drafts of earlier versions were.
  for (const char* name : {".ravo-myprojec", ".ravo-myprojec.draft"}) {
    const std::string folder = scratchFolder();
    // The user's project bears a name of the same shape as a draft and lies in the folder that the
    // run cleans up.
    ASSERT_TRUE(writeFile(folder + name, fileContent(examplePath(kHouse))));
    EXPECT_EQ(runCli({"design", folder + name, "-o", folder}).status, 0) << name;
    EXPECT_TRUE(fileExists(folder + name)) << name;

    ASSERT_TRUE(writeFile(folder + "zone-001/" + name, fileContent(folder + "project.json")));
    // Now the file lies in a zone folder and is the input of calculate. The status is not looked
    // at, since the point is that the file still exists.
    runCli({"calculate", folder + "zone-001/" + name, "-o", folder});
    EXPECT_TRUE(fileExists(folder + "zone-001/" + name)) << name;
  }
}

TEST(CommandLine, APrintFolderShowsOnlyThePrintsOfTheLastProjectAndNoDraft) {
  const std::string designed = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", designed}).status, 0);
  const std::string prints = scratchFolder();
  ASSERT_EQ(runCli({"print", designed + "project.json", "-o", prints}).status, 0);
  // What a kill between a draft's link and its rename leaves, and a file of the user's.
  ASSERT_TRUE(writeFile(prints + ".ravo-abcd1234.draft", "%PDF"));
  // The draft has to go and the note has to stay, so the run must tell its own files from others
  // in the same folder.
  ASSERT_TRUE(writeFile(prints + "notes.txt", "mine"));

  // The apartment has no design: its prints are written, and the status says that it had nothing to print.
  const ProcessResult apartment = runCli({"print", examplePath("apartment.json"), "-o", prints});
  ASSERT_EQ(apartment.status, 3) << apartment.errors;
  const std::string fresh = scratchFolder();
  ASSERT_EQ(runCli({"print", examplePath("apartment.json"), "-o", fresh}).status, 3);
  // The expected content is what a print into a new folder gives, plus the user's note. It has to
  // be sorted again because allNames gives its names in order.
  std::vector<std::string> expected = allNames(fresh);
  expected.push_back("notes.txt");
  std::ranges::sort(expected);
  EXPECT_EQ(allNames(prints), expected);
  // The house gives six prints. Fewer are expected now, which shows that some of them had to be
  // removed and were not just replaced.
  EXPECT_LT(expected.size(), 6U);
}

/// The house designed, and printed once into a folder of its own.
struct PrintedHouse {
  std::string project;
  std::string prints;
  // Maps the full path of each print to its bytes.
  std::map<std::string, std::string> content;
};

PrintedHouse printedHouse() {
  const std::string designed = scratchFolder();
  // EXPECT is used as the function returns a value. If a step fails the test goes on, with the
  // failure already recorded.
  EXPECT_EQ(runCli({"design", examplePath(kHouse), "-o", designed}).status, 0);
  PrintedHouse house{.project = designed + "project.json", .prints = scratchFolder(), .content = {}};
  EXPECT_EQ(runCli({"print", house.project, "-o", house.prints}).status, 0);
  for (const std::string& file : allFiles(house.prints)) house.content[file] = fileContent(file);
  EXPECT_EQ(house.content.size(), 6U);
  return house;
}

void expectPrintsAsBefore(const PrintedHouse& house, const std::string& what) {
  std::map<std::string, std::string> now;
  for (const std::string& file : allFiles(house.prints)) now[file] = fileContent(file);
  // EXPECT_TRUE on the comparison keeps the bytes of the PDF files out of a failure's message,
  // which shows `what` instead.
  EXPECT_TRUE(now == house.content) << what;
}

TEST(CommandLine, APlanThatCannotBeWrittenFailsThePrintAndKeepsTheEarlierPrints) {
  const PrintedHouse house = printedHouse();
  // Too small for the plan's drawing, and for its picture.
  for (const char* size : {"16k", "100k"}) {
    const std::string temporary = scratchFolder();
    // TMPDIR points to a tmpfs of the given size, while the prints go to a folder on the disk. The
    // failure thus comes from the intermediate files alone, and the earlier prints must not have
    // been touched by then.
    const ProcessResult result = runInOwnMounts(
        R"(mount -t tmpfs -o size="$1" none "$2" || exit 99; TMPDIR="$2" "$3" print "$4" -o "$5")",
        {size, temporary, programFolder() + "ravo-cli", house.project, house.prints});
    if (result.status == 99) GTEST_SKIP() << "no tmpfs can be mounted here: " << result.errors;
    EXPECT_EQ(result.status, 2) << size;
    EXPECT_THAT(result.errors, AllOf(HasSubstr(temporary), HasSubstr("kann nicht geschrieben werden")))
        << size;
    expectPrintsAsBefore(house, size);
  }
}

TEST(CommandLine, ALayoutThatIsMissingOrCutShortFailsThePrintWithItsPath) {
  const PrintedHouse house = printedHouse();
  const std::string layouts = "Lueftung/User-Standards/PrintLayouts";
  const std::string plan = layouts + "/Luftmengenplan_V2.prx";
  struct Damage {
    const char* what;
    // The path that the error has to name: the file itself where it is cut short, the folder where
    // all layouts are missing.
    std::string named;
    std::function<bool(const std::string& data)> make;
  };
  const Damage damages[] = {
      {"cut short", plan,
       [&](const std::string& data) {
         return static_cast<bool>(writeFile(data + plan, fileContent(data + plan).substr(0, 200)));
       }},
      {"missing", layouts,
       [&](const std::string& data) {
         return runProgram({"rm", "-r", data + layouts}).status == 0;
       }},
  };
  for (const auto& [what, named, make] : damages) {
    const std::string data = scratchFolder();
    // The whole data folder is copied, as the damage would reach the installation through links.
    // The dot copies the content and not the folder itself.
    ASSERT_EQ(runProgram({"cp", "-r", dataFolder() + ".", data}).status, 0);
    ASSERT_TRUE(make(data)) << what;
    const ProcessResult result = runProgram({"env", "RAVO_DATA=" + data, programFolder() + "ravo-cli",
                                             "print", house.project, "-o", house.prints});
    EXPECT_EQ(result.status, 2) << what;
    EXPECT_THAT(result.errors, HasSubstr(data + named)) << what;
    // This message belongs to projects that have nothing to print. A missing layout is a different
    // matter and must not be reported as such.
    EXPECT_THAT(result.output, Not(HasSubstr("nicht druckbar"))) << what;
    // Both passes print into the same folder, so the second also shows that the first has left it
    // alone.
    expectPrintsAsBefore(house, what);
  }
}

TEST(CommandLine, AnEarlierPrintThatCannotBeRemovedFailsThePrintAndMixesNoProjects) {
  const PrintedHouse house = printedHouse();
  // Musterwerk's design of the house has no distributor throttles, so that the house's print of them must go.
  const std::string other = scratchFolder();
  // The second project is designed with the other catalog, so its set of prints lacks one that the
  // folder already holds.
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", other, "--catalog", "Musterwerk"}).status, 0);
  const std::string stuck = house.prints + "Drosseleinstellungen Verteiler.pdf";
  // Makes sure that the print exists; otherwise there would be nothing that has to be removed.
  ASSERT_TRUE(house.content.contains(stuck));

  // A file that is mounted on cannot be removed.
  const ProcessResult result =
      runInOwnMounts(R"(mount --bind "$1" "$1" || exit 99; "$2" print "$3" -o "$4")",
                     {stuck, programFolder() + "ravo-cli", other + "project.json", house.prints});
  if (result.status == 99) GTEST_SKIP() << "no file can be mounted on here: " << result.errors;
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.errors, HasSubstr(stuck + " kann nicht entfernt werden"));
  EXPECT_EQ(result.output, "");
  // Each of the other earlier prints is gone and no new one has been written. The remaining file
  // belongs to the first project alone, so nobody can take the folder for a complete set of
  // either.
  EXPECT_THAT(allNames(house.prints), ElementsAre("Drosseleinstellungen Verteiler.pdf"));
  EXPECT_EQ(fileContent(stuck), house.content.at(stuck));
}

// The script starts a print with its temporary folder below killing, waits until something lies in
// that folder and kills the run. It then puts the folder beside the others, dates most of them
// back by an hour, holds a lock on ravo-run-living and lets export-sets run with TMPDIR set to
// this place. The listing afterwards shows what has been cleared away.
TEST(CommandLine, ARunRemovesTheTemporaryFoldersOfKilledRunsOnly) {
  const std::string temporary = scratchFolder();
  const std::string designed = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", designed}).status, 0);
  // A print killed while it has its temporary folder; beside it folders of the user's that are named alike,
  // one of them a folder of results.
  const ProcessResult result = runProgram(
      {"sh", "-c",
       R"sh(cd "$1" && mkdir killing ravo-run-living ravo-run-younger ravo-run-linked.x other ravo-run-mine01 &&
          mkdir ravo-run-mine01/sub && echo mine > ravo-run-mine01/sub/notes.txt && ln -s other ravo-run-linked &&
          "$2" design "$5" -o ravo-run-test01 >/dev/null || exit 1
          TMPDIR="$1/killing" "$2" print "$4/project.json" -o "$4/prints" >/dev/null 2>&1 & run=$!
          while kill -0 $run 2>/dev/null && [ -z "$(ls -A killing/*/ 2>/dev/null)" ]; do sleep 0.01; done
          kill -KILL $run; wait $run; ls killing; mv killing/* . && rmdir killing || exit 1
          touch -d "1 hour ago" ravo-run-?????? ravo-run-linked other && touch ravo-run-younger &&
          flock ravo-run-living sleep 5 & sleep 0.5
          TMPDIR="$1" "$2" export-sets "$3" || exit 1
          ls "$1")sh",
       "sh", temporary, programFolder() + "ravo-cli", scratchFolder() + "sets.xlsx", designed,
       examplePath(kHouse)});
  ASSERT_EQ(result.status, 0) << result.errors;
  // The first line is the listing of killing, taken right after the kill; the rest is the content
  // of the temporary folder at the end.
  const std::vector<std::string> lines = split(trim(result.output), '\n');
  ASSERT_THAT(lines, Not(::testing::IsEmpty()));
  // The killed run's folder is matched here and is missing from the list below, so the export has
  // removed it.
  EXPECT_THAT(lines.front(), ::testing::MatchesRegex("ravo-run-......"));
  // A living run holds a lock on its folder; a young folder may not be locked yet.
  EXPECT_THAT(std::vector(lines.begin() + 1, lines.end()),
              ElementsAre("other", "ravo-run-linked", "ravo-run-linked.x", "ravo-run-living",
                          "ravo-run-mine01", "ravo-run-test01", "ravo-run-younger"));
  // These two folders are old, have no lock and are named like a run's, yet they hold what no run
  // keeps in its temporary folder. Their content must be complete, not just the folder.
  EXPECT_EQ(fileContent(temporary + "ravo-run-mine01/sub/notes.txt"), "mine\n");
  expectSameFiles(designed, temporary + "ravo-run-test01/");
}

TEST(CommandLine, AnOutputFolderThatCannotBeMadeIsRefusedWithWhatIsWrong) {
  const std::string folder = scratchFolder();
  link(folder + "nowhere", folder + "dangling");
  ASSERT_TRUE(writeFile(folder + "file", "mine"));
  // Pairs the output that is passed to -o with the text that the error has to contain.
  const struct {
    std::string output;
    std::string said;
  } cases[] = {
      {folder + "dangling", "Verweis auf " + folder + "nowhere, das es nicht gibt"},
      {"", "Es ist kein Ordner angegeben."},
      {folder + "file", folder + "file kann nicht geschrieben werden: Not a directory"},
  };
  for (const auto& [output, said] : cases) {
    for (const char* command : {"design", "print"}) {
      const ProcessResult result = runCli({command, examplePath(kHouse), "-o", output});
      // The house has no design, for which print would end with 3. Status 2 therefore shows that
      // the output folder is examined first.
      EXPECT_EQ(result.status, 2) << command << ' ' << output;
      EXPECT_THAT(result.errors, HasSubstr(said)) << command;
    }
  }
}

TEST(CommandLine, WritesWithoutProc) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer reads its settings from /proc and cannot run without it";
#endif
  // Files without a name are linked through /proc, which a container may lack.
  const std::string folder = scratchFolder();
  const ProcessResult result = runInOwnMounts(
      R"(mount -t tmpfs none /proc || exit 99; RAVO_DATA="$3" "$1" design "$2" -o "$4" &&
         RAVO_DATA="$3" "$1" export-sets "$4/sets.xlsx")",
      {programFolder() + "ravo-cli", examplePath(kHouse), dataFolder(), folder});
  if (result.status == 99) GTEST_SKIP() << "/proc cannot be covered here: " << result.errors;
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(fileExists(folder + "zone-001/plan.svg"));
  EXPECT_TRUE(fileExists(folder + "sets.xlsx"));
}

// The parameter is the kind of file system that is mounted for the test.
class OnAStick : public ::testing::TestWithParam<MountedStick::Kind> {};

TEST_P(OnAStick, DesignPrintAndExportWrite) {
  const MountedStick stick(GetParam());
  if (stick.folder().empty()) GTEST_SKIP() << "no such file system can be mounted here: " << stick.reason();
  const std::string out = stick.folder() + "out/";
  const std::string onDisk = scratchFolder();
  // The reference for comparing content is written to the ordinary disk.
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", onDisk}).status, 0);
  // The second run replaces every file of the first.
  for (int run = 0; run < 2; ++run) {
    // The second pass matters because replacing a file is a different operation on such a file
    // system from creating one.
    const ProcessResult design = runCli({"design", examplePath(kHouse), "-o", out});
    ASSERT_EQ(design.status, 0) << design.errors;
  }
  // fusefat itself at times leaves an entry with a short name such as "~18" when a rename replaces a file.
  for (const std::string& name : allNames(onDisk))
    EXPECT_EQ(fileContent(out + name), fileContent(onDisk + name)) << name;
  // Such a file system holds a folder for a run as the disk does.
  const ProcessResult refused =
      runProgram({"sh", "-c",
                  R"(flock -o "$1" sh -c 'touch "$0"; while [ -e "$0" ]; do sleep 0.01; done' "$4" &
          while [ ! -e "$4" ]; do sleep 0.01; done
          "$2" design "$3" -o "$1"; status=$?; rm "$4"; wait; exit $status)",
                  "sh", out, programFolder() + "ravo-cli", examplePath(kHouse), scratchFolder() + "held"});
  // The script takes the folder's lock with flock and creates the file held once it has it; the
  // design starts only then. Removing the file afterwards ends the holder, so that the script does
  // not wait for ever.
  EXPECT_EQ(refused.status, 2);
  EXPECT_THAT(refused.errors, HasSubstr("wird gerade von einem anderen Lauf"));

  const ProcessResult print = runCli({"print", out + "project.json", "-o", stick.folder() + "prints"});
  if (GetParam() == MountedStick::Kind::Fat) {
    // fusefat takes no name beyond ASCII, as "Luftmengenpläne.pdf": such a failure leaves no print.
    EXPECT_THAT(print.errors, HasSubstr("pläne.pdf kann nicht geschrieben werden"));
    // The prints with plain names could have been written, but a part of a set is not left behind.
    EXPECT_THAT(allFiles(stick.folder() + "prints"), ::testing::IsEmpty());
  } else {
    EXPECT_EQ(print.status, 0) << print.errors;
    EXPECT_EQ(listFiles(stick.folder() + "prints").size(), 6U);
  }

  const std::string sets = stick.folder() + "sets.xlsx";
  const ProcessResult exported = runCli({"export-sets", sets});
  EXPECT_EQ(exported.status, 0) << exported.errors;
  EXPECT_THAT(readSpreadsheet(sets), Not(::testing::IsEmpty()));
  // An existing spreadsheet is not replaced here either.
  EXPECT_EQ(runCli({"export-sets", sets}).status, 2);
  EXPECT_THAT(allNames(stick.folder()), Not(::testing::Contains(::testing::HasSubstr(".ravo-"))));
}

INSTANTIATE_TEST_SUITE_P(FatAndExfat, OnAStick,
                         ::testing::Values(MountedStick::Kind::Fat, MountedStick::Kind::Exfat),
                         [](const auto& info) {
                           return info.param == MountedStick::Kind::Fat ? "Fat" : "Exfat";
                         });

/// In a sanitizer build the address sanitizer wants its runtime before any library that is loaded ahead of
/// the program, and its leak check reads /proc, which the library below may hide. Elsewhere nobody reads
/// this.
std::string sanitizerSettingsForPreloading() {
  // Settings from the environment are kept and the two needed here are joined on with a colon, so
  // a sanitizer build can still be adjusted from outside.
  const char* given = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (given ? std::string(given) + ":" : "") +
         "detect_leaks=0:verify_asan_link_order=0";
}

/// Runs ravo-cli as on a stick or a share, also where none can be mounted: the calls that these lack are
/// taken away from it. `settings` are those of tests/missing-calls.
ProcessResult runCliLackingCalls(const std::vector<std::string>& settings,
                                 const std::vector<std::string>& arguments) {
  // env takes its assignments before the name of the program, so the settings have to be pairs
  // such as MISSING_PROC=1 and have to be added before ravo-cli. RAVO_MISSING_CALLS is the library
  // to preload.
  std::vector<std::string> command{"env", std::string("LD_PRELOAD=") + RAVO_MISSING_CALLS,
                                   sanitizerSettingsForPreloading()};
  command.insert(command.end(), settings.begin(), settings.end());
  command.push_back(programFolder() + "ravo-cli");
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runProgram(command);
}

TEST(CommandLine, WritesWhereTheFileSystemLacksTheCallsOfSaferWrites) {
  const std::string onDisk = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", onDisk}).status, 0);
  for (const bool withProc : {true, false}) {
    SCOPED_TRACE(withProc ? "with /proc" : "without /proc");
    const std::string folder = scratchFolder();
    const auto run = [&](const std::vector<std::string>& arguments) {
      // With MISSING_PROC the library also hides /proc, so the run has to manage without either
      // way of putting a file in place.
      return runCliLackingCalls(
          withProc ? std::vector<std::string>() : std::vector<std::string>{"MISSING_PROC=1"}, arguments);
    };
    // The second run replaces every file of the first.
    for (int time = 0; time < 2; ++time) {
      const ProcessResult design = run({"design", examplePath(kHouse), "-o", folder + "out"});
      ASSERT_EQ(design.status, 0) << design.errors;
    }
    // The fallback may differ in how it writes, but not in what it writes.
    expectSameFiles(onDisk, folder + "out/");
    const ProcessResult print = run({"print", folder + "out/project.json", "-o", folder + "prints"});
    EXPECT_EQ(print.status, 0) << print.errors;
    EXPECT_EQ(listFiles(folder + "prints").size(), 6U);
    const ProcessResult exported = run({"export-sets", folder + "sets.xlsx"});
    EXPECT_EQ(exported.status, 0) << exported.errors;
    EXPECT_THAT(readSpreadsheet(folder + "sets.xlsx"), Not(::testing::IsEmpty()));
    // Refusing an existing file must work without the missing calls as well.
    EXPECT_EQ(run({"export-sets", folder + "sets.xlsx"}).status, 2);
    // The names are taken from the whole scratch folder, so drafts in the output, in the prints
    // and beside the spreadsheet would all be found.
    EXPECT_THAT(allNames(folder), Not(::testing::Contains(::testing::HasSubstr(".ravo-"))));
  }
}

// Once some files have been renamed, the folder holds a mixture of two projects, and neither set
// can be made whole again. The run therefore has to remove both and leave only what is not its
// own.
TEST(CommandLine, ARunWhoseRenamesFailLeavesNoResultOfEitherRun) {
  // The first project's results, then the second's, whose renames fail half-way.
  const std::string results = scratchFolder();
  const std::string prints = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", results}).status, 0);
  ASSERT_EQ(runCli({"print", results + "project.json", "-o", prints}).status, 0);
  const std::string other = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath("mehrfamilienhaus.json"), "-o", other}).status, 0);

  // `failing` is the result whose rename the library lets fail. It has to be one that the second
  // project really writes, or the run would succeed.
  for (const auto& [command, input, folder, failing] :
       {std::tuple{"design", examplePath("mehrfamilienhaus.json"), results, "zone-002/report.txt"},
        std::tuple{"print", other + "project.json", prints, "Drosseleinstellungen Durchlässe.pdf"}}) {
    SCOPED_TRACE(command);
    // A file of the user's, which has to survive the removal.
    ASSERT_TRUE(writeFile(folder + "notes.txt", "mine"));
    const ProcessResult failed =
        runCliLackingCalls({std::string("FAILING_RENAME=") + failing}, {command, input, "-o", folder});
    EXPECT_EQ(failed.status, 2);
    // print speaks the system's language, design English.
    EXPECT_THAT(failed.errors,
                AllOf(HasSubstr(folder), AnyOf(HasSubstr("Input/output error"),
                                               HasSubstr(std::generic_category().message(EIO)))));
    EXPECT_THAT(allNames(folder), ElementsAre("notes.txt"));
  }
}

TEST(CommandLine, ASecondRunIntoAFolderThatARunIsWritingIsRefusedAndTouchesNothing) {
  const std::string designed = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath(kHouse), "-o", designed}).status, 0);
  const std::string other = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath("mehrfamilienhaus.json"), "-o", other}).status, 0);

  // The first run stops in the middle of its renames until the second has ended.
  for (const auto& [command, first, second, held] :
       {std::tuple{"design", examplePath(kHouse), examplePath("mehrfamilienhaus.json"),
                   "zone-001/report.txt"},
        std::tuple{"print", designed + "project.json", other + "project.json",
                   "Drosseleinstellungen Durchlässe.pdf"}}) {
    SCOPED_TRACE(command);
    const std::string folder = scratchFolder();
    // The library creates this file when the held rename is reached, and the rename waits until
    // the file is removed.
    const std::string hold = scratchFolder() + "hold";
    // The first run goes to the background with its output discarded, so the errors below come
    // from the second alone. The second starts when the hold file appears, and removing the file
    // lets the first finish. The script then prints the status of the first and of the second.
    const ProcessResult runs = runProgram(
        {"sh", "-c",
         R"(env LD_PRELOAD="$1" "$2" HELD_RENAME="$3" RENAME_HOLD="$4" "$5" "$6" "$7" -o "$8" >/dev/null 2>&1 &
            while [ ! -e "$4" ]; do sleep 0.01; done
            "$5" "$6" "$9" -o "$8" >/dev/null; second=$?
            rm "$4"; wait $!; echo "$? $second")",
         "sh", RAVO_MISSING_CALLS, sanitizerSettingsForPreloading(), held, hold, programFolder() + "ravo-cli",
         command, first, folder, second});
    // The first run ends well in spite of the interruption, and the second is refused.
    EXPECT_EQ(trim(runs.output), "0 2");
    EXPECT_THAT(runs.errors, AllOf(HasSubstr(folder), HasSubstr("wird gerade von einem anderen Lauf")));

    const std::string alone = scratchFolder();
    ASSERT_EQ(runCli({command, first, "-o", alone}).status, 0);
    EXPECT_EQ(allNames(folder), allNames(alone));
    // `command` is a pointer to characters, so it is compared as a string. For print only the
    // names of the files are compared.
    if (command == std::string("design")) expectSameFiles(alone, folder);
  }
}

/// Runs `first` stopped before its rename onto a path that holds `held`, runs `second` meanwhile, and only
/// then lets `first` go on.
std::pair<ProcessResult, ProcessResult> runWhileRenameWaits(const std::string& held,
                                                            const std::vector<std::string>& first,
                                                            const std::vector<std::string>& second) {
  // `held` has to be part of a path that `first` really renames onto. The loop below waits for the
  // hold file without a limit, and it appears only at that rename.
  const std::string hold = scratchFolder() + "hold";
  // Written by the thread and read after the join, so it needs no lock.
  ProcessResult firstResult;
  std::jthread firstRun([&] {
    firstResult = runCliLackingCalls({"HELD_RENAME=" + held, "RENAME_HOLD=" + hold}, first);
  });
  while (!pathExists(hold)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The second command runs without the preloaded library, so it cannot stop at a rename itself.
  ProcessResult secondResult = runCli(second);
  ::unlink(hold.c_str());
  firstRun.join();
  return {firstResult, secondResult};
}

// An export writes a single file and can share its folder with another export, whereas a run needs
// the folder for itself. The three cases cover export beside export and both orders of export and
// run.
TEST(CommandLine, WritesOfOneFileShareAFolderThatNoRunIsWriting) {
  struct Case {
    const char* what;
    std::string folder;
    std::string held;
    std::vector<std::string> first;
    std::vector<std::string> second;
    // The status of the second command; the first is expected to succeed in every case.
    int secondStatus;
    // The complete content of the folder afterwards, or empty where it is not compared.
    std::vector<std::string> names;
  };
  const std::string house = examplePath(kHouse);
  const std::string exports = scratchFolder();
  const std::string designed = scratchFolder();
  const std::string exported = scratchFolder();
  const std::vector<Case> cases{
      {"two exports",
       exports,
       "first.xlsx",
       {"export-sets", exports + "first.xlsx"},
       {"export-sets", exports + "second.xlsx"},
       0,
       {"first.xlsx", "second.xlsx"}},
      {"an export while a run writes",
       designed,
       "zone-001/report.txt",
       {"design", house, "-o", designed},
       {"export-sets", designed + "sets.xlsx"},
       2,
       {}},
      {"a run while an export writes",
       exported,
       "sets.xlsx",
       {"export-sets", exported + "sets.xlsx"},
       {"design", house, "-o", exported},
       2,
       {"sets.xlsx"}},
  };
  for (const Case& run : cases) {
    SCOPED_TRACE(run.what);
    const auto [first, second] = runWhileRenameWaits(run.held, run.first, run.second);
    // The command that came first must not suffer from the other, whether that was let in or
    // refused.
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(second.status, run.secondStatus) << second.errors;
    if (run.secondStatus != 0) {
      // Named as the user may give it, without a separator at its end.
      const std::string shown = run.folder.substr(0, run.folder.size() - 1);
      EXPECT_THAT(second.errors, AllOf(HasSubstr(shown), HasSubstr("wird gerade von einem anderen Lauf")));
    }
    if (!run.names.empty()) {
      EXPECT_EQ(allNames(run.folder), run.names);
    }
    for (const std::string& name : run.names) {
      if (fileExists(run.folder + name)) {
        // Being present is not enough: two exports at the same time must each leave a file that
        // can be read.
        EXPECT_THAT(readSpreadsheet(run.folder + name), Not(::testing::IsEmpty())) << name;
      }
    }
  }
  // The list of names is empty for this case, so the refused export is checked here.
  EXPECT_FALSE(pathExists(designed + "sets.xlsx"));
}

TEST(CommandLine, SaysEachThingOnceOnOneLineInTheWordsOfTheReport) {
  const std::string folder = scratchFolder();
  const ProcessResult design = runCli({"design", examplePath(kHouse), "-o", folder});
  // The line is compared as a whole, and with it the calculated figures. A change in the
  // calculation, the example or the default catalog shows here first.
  EXPECT_EQ(
      design.output,
      "zone-001  Einfamilienhaus: Lüftungsgerät ML 350 mit Wärmerückgewinnung, DN 160, Zuluft 180 m³/h bei "
      "51.5 Pa, Abluft 180 m³/h bei 41.9 Pa, 11 Durchlässe\n");

  const std::string faulty = scratchFolder();
  EXPECT_EQ(runCli({"design", changedHouse("\"flow\": 60", "\"flow\": 600"), "-o", faulty}).status, 1);
  const std::string messages = fileContent(faulty + "messages.txt");
  ASSERT_THAT(messages, ::testing::EndsWith("\n"));
  for (const std::string& line : split(trim(messages), '\n')) {
    // Each line has to start with its kind, may name a place in brackets, and has a text without
    // blanks at either end. A message that was broken over two lines would leave a line that does
    // not match.
    EXPECT_THAT(line, ::testing::MatchesRegex("(Warnung|Fehler)( \\(.*\\))?: [^ ].*[^ ]")) << line;
  }

  const ProcessResult print = runCli({"print", faulty + "project.json", "-o", scratchFolder()});
  EXPECT_EQ(print.status, 1);
  EXPECT_EQ(split(print.errors, '\n').front(),
            "Im Lüftungssystem sind noch Fehler enthalten! Ändern Sie bitte Ihre Einstellungen!");
  // Two lines of text and the empty piece behind the last line break.
  EXPECT_EQ(split(print.errors, '\n').size(), 3U) << print.errors;
}

TEST(CommandLine, NamesReachTheTextFilesWithoutControlCharacters) {
  const std::string folder = scratchFolder();
  const ProcessResult result =
      runCli({"design", changedHouse("\"name\": \"Wohnen\"", "\"name\": \"Wo\\u0000h\\u001b[31mnen\\u0085\""),
              "-o", folder});
  ASSERT_EQ(result.status, 0) << result.errors;
  for (const std::string& entry : allFiles(folder)) {
    if (!entry.ends_with(".txt") && !entry.ends_with(".csv")) continue;
    const std::string text = fileContent(entry);
    // The length of 2 is needed because the first of the two characters is a NUL, at which a plain
    // C string would end.
    EXPECT_EQ(text.find_first_of(std::string("\0\x1b", 2)), std::string::npos) << entry;
    // U+0085 is a control character beyond ASCII. In UTF-8 it takes the two bytes C2 85, so it is
    // searched for as a pair.
    EXPECT_FALSE(contains(text, "\xC2\x85")) << entry;
  }
  // Each control character becomes one replacement character, and the printable rest of the escape
  // sequence stays in the name as text.
  EXPECT_THAT(fileContent(folder + "zone-001/report.txt"), HasSubstr("Wo\uFFFDh\uFFFD[31mnen\uFFFD"));

  // A line break in a name leaves each line of the report whole.
  const std::string broken = scratchFolder();
  // A line break is turned into a space and not into the replacement character, as the name
  // remains readable that way.
  ASSERT_EQ(runCli({"design", changedHouse("\"name\": \"Wohnen\"", "\"name\": \"Wo\\nhnen\""), "-o", broken})
                .status,
            0);
  const std::string report = fileContent(broken + "zone-001/report.txt");
  EXPECT_THAT(report, HasSubstr("Wo hnen"));
  EXPECT_THAT(split(report, '\n'), Not(Contains(::testing::StartsWith("hnen"))));

  // Nor does the reason for refusing a file, which quotes what it holds, reach the terminal with them.
  const ProcessResult refused =
      runCli({"design", changedHouse("\"name\": \"Wohnen\"", "\"n\\u001b]0;x\\u0007ame\": \"Wohnen\""), "-o",
              scratchFolder()});
  EXPECT_EQ(refused.status, 2);
  // Here the characters are in a key instead of a name. The message quotes the key, so it has to
  // pass through the same replacement.
  EXPECT_THAT(refused.errors, HasSubstr("\"n\uFFFD]0;x\uFFFDame\": unbekannter Schlüssel"));
}

TEST(CommandLine, PrintsAGiantNameInSeconds) {
  const std::string folder = scratchFolder();
  // The 200,000 letters have no space at which a line could be broken, so fitting the name into a
  // column has to stay quick without one.
  const std::string giant(200'000, 'W');
  ASSERT_EQ(
      runCli({"design", changedHouse("\"name\": \"Wohnen\"", "\"name\": \"" + giant + "\""), "-o", folder})
          .status,
      0);
  const ProcessResult print = runProgram({"timeout", "20", programFolder() + "ravo-cli", "print",
                                          folder + "project.json", "-o", folder + "prints"});
  // A print that takes longer than 20 seconds is ended by timeout with 124.
  EXPECT_EQ(print.status, 0) << print.errors;
  // The name is shortened with an ellipsis instead of being printed in full.
  EXPECT_THAT(pdfText(folder + "prints/Übersicht Stränge.pdf"), HasSubstr("W…"));
}

TEST(CommandLine, ReadsManyUnknownRecordsInSecondsAndKeepsThem) {
  constexpr int kRecords = 100'000;
  std::string records;
  // Each record ends with a comma, so it has to be put in front of at least one that the room
  // already has, or the text would not be valid JSON.
  for (int i = 0; i < kRecords; ++i) records += formatText("\"FREMD%d\": [\"%d\"], ", i, i);
  const std::string folder = scratchFolder();
  const ProcessResult result = runProgram(
      {"timeout", "10", programFolder() + "ravo-cli", "design",
       changedHouse("\"flow\": 60, \"records\": {", "\"flow\": 60, \"records\": {" + records), "-o", folder});
  // With 100,000 records, work that grows with the square of their number would hardly end within
  // the 10 seconds, and timeout would give 124.
  EXPECT_EQ(result.status, 0) << result.errors;
  // The last record stands for all of them. RAVO does not know these keys but has to write them
  // back.
  EXPECT_THAT(fileContent(folder + "project.json"), HasSubstr(formatText("\"FREMD%d\"", kRecords - 1)));
}

}  // namespace
}  // namespace ravo
