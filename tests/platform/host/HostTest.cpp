/*
 * Drives the host layer through its public calls: the element tree, the update flush, the
 * concept's requests, the parts list and the project file. A test builds a small project with the
 * helpers of its fixture or loads one from text, acts on it, and then compares element names,
 * answers, messages or the saved text. Two classes defined here, one a settings record and one an
 * element, are registered with the host like its own and write what happens to them into a shared
 * log. That log outlives a test, so the fixture empties it before each one. The refusal tests
 * compare the project text before and after, because a refused load has to leave the open project
 * as it was.
 */
#include <gmock/gmock.h>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "platform/host/HostShell.h"
#include "platform/host/Messages.h"
#include "platform/host/PartsList.h"
#include "platform/host/ProjectFile.h"
#include "platform/host/Registry.h"
#include "support/ProjectTest.h"
#include "support/ScopedHostShell.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> calls;

// Appends the mode's number, so a check in mode 2 is logged as "check2".
std::string passName(std::string_view who, CalcMode mode) {
  return std::string(who) + std::to_string(static_cast<int>(mode));
}

/// A settings object that marks the project and flushes in the middle of every pass.
struct Notes : CProElex {
  static constexpr std::string_view kKey = "NOTES";
  Notes() : CProElex(kKey) {}
  // Reading and writing both handle one field, so the record is an array with one entry. The
  // result of getSubString is passed on, which lets a value such as "inf" refuse the whole file.
  bool readAttribute(std::string_view, CProAttBase& record) override { return record.getSubString(value); }
  void writeAttribute(CProAttBase& record) const override { record.setSubString(value); }
  // The entry is logged before the nested call, so a pass started from inside this one would show
  // up as extra entries in the log.
  void Calc(CalcMode mode) override {
    calls.push_back(passName("calc", mode));
    rkRecalculate();
  }
  double value = 0.0;
};

struct Pump : CProElement {
  static constexpr enProType kType{9000};
  Pump() : CProElement(kType, "Pumpe") {}
  // Logs the name of the root that is current while the pump dies, which tells the networks test
  // whether the old project was still in place.
  ~Pump() override { calls.emplace_back(root().getName()); }
  std::string_view GetKey() const override { return "PUMP"; }
  void Check(CalcMode mode) override { calls.push_back(passName("check", mode)); }
};

class Host : public ProjectTest {
 protected:
  // Runs anew for every test. The class must be known before a file with "PUMP" is loaded, and the
  // key given here has to match what GetKey returns.
  Host() {
    calls.clear();
    rkDefineChildClass({ProType::Plant, Pump::kType, ElementClass::of<Pump>("Pump"), "PUMP", "Pumpe"});
  }

  // Called by the tests that want the record. It also reaches elements that exist already: the
  // copy test adds its room first and still finds Notes on it.
  static void addNotes(enProType level) { rkAddElexClass(level, ElexClass::of<Notes>("Notes")); }

  // Joins the names without a separator, so one-letter names turn the order of a walk into a short
  // string.
  static std::string names(const ElementRange<CProElement>& elements) {
    std::string all;
    for (const CProElement& element : elements) all += element.getName();
    return all;
  }
};

// Each helper adds below what was added last: S holds F and G, F holds D with a and b, and G holds
// E with c.
TEST_F(Host, WalksArePreOrderAndStayBelowTheirStart) {
  addSection("S");
  addFloor("F");
  addDwelling("D");
  addRoom("a", RoomUse::Living);
  addRoom("b", RoomUse::Bath);
  addFloor("G");
  addDwelling("E");
  addRoom("c", RoomUse::Wc);
  EXPECT_EQ(names(root().descendants()), "SFDabGEc");
  EXPECT_EQ(names(root().descendants(ProType::Floor)), "FG");
  EXPECT_EQ(names(elementNamed("F").descendants(ProType::Room)), "ab");
  // A room has nothing below it and the start itself is not visited, so the walk is empty.
  EXPECT_EQ(names(elementNamed("a").descendants()), "");
}

TEST_F(Host, ADetachedElementKeepsItsIdAndARefusalChangesNothing) {
  Raum& room = addRoom("Bad", RoomUse::Bath);
  CProElement& dwelling = *room.getParent();
  const ElementId id = room.getId();

  // A room cannot stand directly below the root. The refusal is a null result, and the room keeps
  // its old parent.
  EXPECT_EQ(root().MoveChild(room), nullptr);
  EXPECT_EQ(room.getParent(), &dwelling);

  CProjekt& project = *rkGetAktProjekt();
  // Cleared here and again below, so that each check of the mark sees the effect of one operation.
  project.setModified(false);
  ElementPtr detached = dwelling.RemoveChild(room);
  EXPECT_EQ(rkGetElementById(id), nullptr);
  EXPECT_TRUE(project.isModified());
  project.setModified(false);
  // Despite the std::move, a refused insert must leave the element with the caller; the next
  // insert passes the same pointer and expects the same room back.
  EXPECT_EQ(root().InsertChild(std::move(detached)), nullptr);
  EXPECT_FALSE(project.isModified());
  EXPECT_EQ(dwelling.InsertChild(std::move(detached)), &room);
  EXPECT_EQ(rkGetElementById(id), &room);
  EXPECT_TRUE(project.isModified());
}

TEST_F(Host, ACopyHasAllDataButItsOwnIdentity) {
  Raum& room = addRoom("Bad", RoomUse::Bath, 45);
  addNotes(ProType::Room);
  room.getElex<Notes>()->value = 7;
  // A bath's use gives Extract, so Supply is a choice by hand. Finding it in the copy shows that
  // the choice itself was copied and not worked out again from the use.
  room.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Supply);

  const CProElement* floor = elementNamed("Haus").InsertCopy(elementNamed("EG"));

  // The copy is of a whole floor, so the copied room is the first one found below it.
  const Raum& copy = *floor->descendants<Raum>().begin();
  EXPECT_NE(copy.getId(), room.getId());
  EXPECT_EQ(copy.getTypBezeichnung(), "1.1");
  EXPECT_EQ(copy.getElex<Notes>()->value, 7);
  EXPECT_EQ(copy.getElex<ConceptRoom>()->flow(), 45);
  EXPECT_EQ(copy.getElex<ConceptRoom>()->kind(), ConceptRoomKind::Supply);
}

TEST_F(Host, AFlushRunsEachPassOnceAndOnlyWhenMarked) {
  addNotes(ProType::Project);
  plant().InsertChild(std::make_unique<Pump>());
  // A message left from before the flush, which the flush has to clear along with the root's error
  // count.
  rkAddFehler(&root(), 1, "alt");

  rkFlushUpdates();
  // Nothing is marked any more, so this second flush must add no entry to the log.
  rkFlushUpdates();

  // In mode 0 the check comes before the calculation, in modes 1 to 3 after it. Eight entries in
  // all mean that the marks and flushes made by Notes inside the passes started no further round.
  EXPECT_THAT(calls, ElementsAre("check0", "calc0", "calc1", "check1", "calc2", "check2", "calc3", "check3"));
  EXPECT_TRUE(rkGetMessages().empty());
  EXPECT_EQ(root().getErrorCount(), 0);
}

TEST_F(Host, TheConceptAnswersFromWhatWasEntered) {
  CProElex& living = *addRoom("Wohnen", RoomUse::Living, 100).getElex(ConceptRoom::kKey);
  addRoom("Bad", RoomUse::Bath, 45);
  const auto valueOf = [](const CProElex& data, RequestCode request) {
    // Starts at a value that no answer below has, so a call that reports success without writing a
    // value is noticed.
    double value = -1.0;
    EXPECT_TRUE(data.getWert(request, value));
    return value;
  };
  EXPECT_EQ(valueOf(living, ConceptRequest::SupplyFactorNominal), 3.0);
  EXPECT_EQ(valueOf(living, ConceptRequest::SupplyFactorTolerance), 0.5);
  // Nominal 3.0 with tolerance 0.5 allows 2.5 to 3.5. So 3.6 is refused and leaves the factor not
  // set by hand, 2.6 is taken, and 3.5 further down is taken as the upper bound itself.
  EXPECT_FALSE(living.setWert(ConceptRequest::SupplyFactor, 3.6));
  EXPECT_EQ(valueOf(living, ConceptRequest::SupplyFactorByHand), 0.0);
  EXPECT_TRUE(living.setWert(ConceptRequest::SupplyFactor, 2.6));
  // Resetting restores the nominal 3.0 and also drops the by-hand mark, which a plain set to a
  // value would raise.
  EXPECT_TRUE(living.setWert(ConceptRequest::ResetSupplyFactor, 0.0));
  EXPECT_EQ(valueOf(living, ConceptRequest::SupplyFactor), 3.0);
  EXPECT_EQ(valueOf(living, ConceptRequest::SupplyFactorByHand), 0.0);
  EXPECT_TRUE(living.setWert(ConceptRequest::SupplyFactor, 3.5));
  EXPECT_EQ(valueOf(living, ConceptRequest::SupplyFactorByHand), 1.0);
  elementNamed("Wohnung").getElex<ConceptUnit>()->setSystem(ConceptSystem::ExtractOnly);
  saveAndReload();

  double value = 0.0;
  // Looked up by name again, because the reload replaced the elements and the reference taken at
  // the start no longer applies.
  elementNamed("Wohnen").getElex<ConceptRoom>()->getWert(ConceptRequest::SupplyFactor, value);
  EXPECT_EQ(value, 3.5);
  root().getElex<ConceptUnit>()->getWert(ConceptRequest::IntensiveFlow, value);
  EXPECT_DOUBLE_EQ(value, 130);
  const auto& unit = *elementNamed("Wohnung").getElex<ConceptUnit>();
  EXPECT_EQ(unit.system(), ConceptSystem::ExtractOnly);
  // Set at the root, yet the dwelling's record changes: a request made there reaches the units
  // below it.
  root().getElex<ConceptUnit>()->setWert(ConceptRequest::UseBalancedSystem, 0.0);
  EXPECT_EQ(unit.system(), ConceptSystem::SupplyAndExtract);

  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(ProType::Floor);
  for (const auto& [request, expected] : {std::pair{ConceptRequest::UsageUnitLevel, 3},
                                          {ConceptRequest::IsActive, 1},
                                          {ConceptRequest::System, 2}}) {
    int status = -1;
    EXPECT_TRUE(root().getElex<ConceptUnit>()->getAktivStatus(request, status));
    EXPECT_EQ(status, expected) << std::hex << request;
  }
}

/// A user who gives every room that the concept asks about the same kind.
struct KindChooser : HostShell {
  bool editConceptRoom(CProElement& room) override {
    room.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Extract);
    return true;
  }
};

TEST_F(Host, ARoomsKindFollowsItsUseUntilTheUserChoosesAnother) {
  // The kind comes back as a plain int through the status call, hence the cast. The request can be
  // swapped to ask for the edit instead.
  const auto kindOf = [](Raum& room, RequestCode request = ConceptRequest::RoomKind) {
    int kind = -1;
    EXPECT_TRUE(room.getElex<ConceptRoom>()->getAktivStatus(request, kind));
    return static_cast<ConceptRoomKind>(kind);
  };
  const std::pair<int, ConceptRoomKind> uses[] = {
      {RoomUse::Living, ConceptRoomKind::Supply},     {RoomUse::Wc, ConceptRoomKind::Extract},
      {RoomUse::Hall, ConceptRoomKind::Transfer},     {RoomUse::Combined, ConceptRoomKind::SupplyAndExtract},
      {RoomUse::None, ConceptRoomKind::Unventilated}, {77, ConceptRoomKind::Unventilated}};
  for (const auto& [use, kind] : uses) EXPECT_EQ(kindOf(addRoom("Raum", use)), kind) << use;

  Raum& kitchen = addRoom("Küche", RoomUse::Kitchen);
  kitchen.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Supply);
  kitchen.setNutzung(RoomUse::Bath);
  // The kind chosen by hand outlasts the change of use; a bath would otherwise give Extract.
  EXPECT_EQ(kindOf(kitchen), ConceptRoomKind::Supply);
  // Choosing what the use gives anyway makes the kind follow the use again.
  kitchen.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Extract);
  kitchen.setNutzung(RoomUse::Hall);
  // Had Extract been kept as a choice, the hall would still show it instead of Transfer.
  EXPECT_EQ(kindOf(kitchen), ConceptRoomKind::Transfer);

  KindChooser chooser;
  // Declared after the chooser, so it is destroyed first and the shell is never installed longer
  // than it lives.
  const ScopedHostShell installed(chooser);
  rkGetAktProjekt()->setModified(false);
  // Asking for this status runs the shell's edit, so a mere query turns Transfer into Extract and
  // marks the project.
  EXPECT_EQ(kindOf(kitchen, ConceptRequest::EditRoom), ConceptRoomKind::Extract);
  EXPECT_TRUE(rkGetAktProjekt()->isModified());
}

TEST_F(Host, ThePartsListSumsUnderHeadingsThatAreOpenedAgain) {
  const CStListeLocationScope outer(7);
  CStListeManager::BeginLosGewTitel("T", "Geräte");
  CStListeManager::AddByHdl(1, "Stck.", 1000);
  {
    // Location 8 holds until the closing brace, after which rows carry 7 again.
    const CStListeLocationScope inner(8);
    CStListeManager::BeginLosGewTitel("T", "Rohre");
    CStListeManager::AddByHdl(2.5, "", 1001);
    CStListeManager::AddByHdl(0, "Stck.", 1002);
  }
  CStListeManager::BeginLosGewTitel("T", "Geräte");
  CStListeManager::AddByHdl(2, "Stck.", 1000);
  CStListeManager::AddByHdl(4, "Stck.", 1000, /*alternative=*/true);

  const PartsList rows = CStListeManager::takeRows();
  // Each of the five adds gives a row in call order, even the one with amount 0; opening a heading
  // gives none.
  ASSERT_EQ(rows.size(), 5U);
  EXPECT_EQ(rows[1].location, 8);
  EXPECT_EQ(rows[3].location, 7);
  // The two plain entries of part 1000 add up to 1 + 2 = 3, while the alternative 4 keeps a line
  // of its own. The reopened heading stays at its first place, the empty unit is printed as m, and
  // the amount 0 is left out. The last empty string follows the final line break.
  EXPECT_THAT(split(partsListCsv(summarise(rows)), '\n'),
              ElementsAre(HasSubstr("Menge"), "T;Geräte;;;3,00;Stck.;", "T;Geräte;;;4,00;Stck.;ja",
                          "T;Rohre;;;2,50;m;", ""));
}

TEST_F(Host, TheExamplesSurviveSavingByteForByte) {
  for (const char* example : {"einfamilienhaus.json", "mehrfamilienhaus.json"}) {
    loadExample(example);
    EXPECT_FALSE(rkGetAktProjekt()->isModified());
    // Puts an element of a class registered by the test into the file as well, so that it has to
    // be read back by its key.
    plant().InsertChild(std::make_unique<Pump>());
    const std::string path = scratchFolder() + "project.json";
    ASSERT_TRUE(rkSaveProject(path));
    ASSERT_TRUE(rkLoadProject(path));
    // The text is built anew from the loaded project, so equality with the file shows that reading
    // lost or reordered nothing.
    EXPECT_EQ(rkProjectText(), fileContent(path));
    EXPECT_THAT(rkProjectText(), HasSubstr(R"("RAVORAUMDATEN": ["4", "0", "8"])"));
  }
  // The second example is still loaded here, so these two checks are about that one.
  EXPECT_TRUE(rkGetAktProjekt()->mitNutzungseinheiten());
  EXPECT_EQ(elementNamed("Küche").getTypBezeichnung(), "1.4");
}

TEST_F(Host, NetworksCloseWhileTheirProjectIsStillCurrent) {
  root().setName("Alt");
  plant().InsertChild(std::make_unique<Pump>());
  loadExample("einfamilienhaus.json");
  // Loading destroys the old plant and its pump. "Alt" shows that root() still gave the old
  // project at that moment, and the single entry that the pump died once.
  EXPECT_THAT(calls, ElementsAre("Alt"));
}

TEST_F(Host, ABadFileIsRefusedWithPlaceAndReason) {
  // Makes "NOTES" a known record of the project, so that its case below fails on the value and not
  // on the key.
  addNotes(ProType::Project);
  addRoom("Bleibt", RoomUse::Bath);
  const std::string before = rkProjectText();
  const auto project = [](const std::string& rest) {
    return "{\"format\": \"ravo-project\", \"version\": 1,\n" + rest + "}";
  };
  const auto rooms = [&](const std::string& list) {
    return project(R"("sections": [{"floors": [{"dwellings": [{"rooms": [)" + list + "]}]}]}]");
  };
  const std::pair<std::string, std::string> cases[] = {
      {rooms("").substr(0, 60), "Zeile 2: kein gültiges JSON"},
      {"[]", "ein Objekt wird erwartet"},
      {R"({"format": "ravo-project", "version": 2})", "\"version\": diese Version"},
      {project("\"sections\": " + std::string(100'000, '[')), "zu tief verschachtelt"},
      {rooms(R"({"flow": -1})"), "Zeile 2, \"flow\": die Zahl darf nicht negativ sein"},
      {rooms(R"({"flow": 1e999})"), "kein gültiges JSON"},
      {rooms(R"({"flow": "viel"})"), "eine Zahl wird erwartet"},
      {rooms(R"({"flwo": 1})"), "\"flwo\": unbekannter Schlüssel"},
      {rooms(R"({"flow": 1, "flow": 2})"), "zweimal"},
      {rooms(R"({"use": "garage"})"), "möglich sind none, living"},
      {rooms("{\"id\": 50},\n{\"id\": 50}"), "Zeile 3, \"id\": diese Id ist schon vergeben"},
      {project(R"("networks": [{"class": "PUMP", "children": [{"class": "PUMP"}]}])"),
       "kann hier nicht stehen"},
      {project(R"("records": {"NOTES": ["inf"]})"), "\"NOTES\": Feld 1: eine endliche Zahl"},
      // Saving would write ids and numbers past what is read.
      {rooms(R"({"id": 1000000000})"), "Zeile 2: bis 1000000000 ist keine Id mehr frei"},
      {project(R"("lastId": 1000000000)"), "keine Id für die Raumvorlagen"},
      {project("\"sections\": [{\"number\": 1000000000},\n{}]"), "Zeile 3: bis 1000000000 ist keine Nummer"},
  };
  const std::string path = scratchFolder() + "bad.json";
  for (const auto& [text, reason] : cases) {
    ASSERT_TRUE(writeFile(path, text));
    const Status status = rkLoadProject(path);
    EXPECT_THAT(status.reason(), HasSubstr(path));
    EXPECT_THAT(status.reason(), HasSubstr(reason));
    // Checked after every case, so a load that failed halfway and left something behind is tied to
    // its text.
    EXPECT_EQ(rkProjectText(), before);
  }
}

TEST_F(Host, AProjectAtTheLimitOfIdsAndNumbersIsReadAgainOnceSaved) {
  // 1000000000 is the highest id and number allowed, and both are used. The empty list of
  // templates matters: without it the templates need ids of their own, and none would be free.
  ASSERT_TRUE(rkLoadProjectText(R"({"format": "ravo-project", "version": 1, "templates": [],
    "sections": [{"id": 999999997, "number": 999999999, "floors": [{"id": 999999998, "dwellings": [
      {"id": 999999999, "number": 1000000000, "rooms": [{"id": 1000000000, "name": "Bad"}]}]}]},
    {"id": 5, "number": 1000000000}]})"));
  const std::string saved = rkProjectText();
  ASSERT_TRUE(rkLoadProjectText(saved));
  EXPECT_EQ(rkProjectText(), saved);
}

TEST_F(Host, AProjectWhoseIdsPassedTheLimitIsNotSavedAsAFileThatCannotBeOpened) {
  ASSERT_TRUE(rkLoadProjectText(R"({"format": "ravo-project", "version": 1, "templates": [],
    "lastId": 1000000000, "sections": [{"id": 10, "floors": [{"id": 11, "dwellings": [{"id": 12, "rooms": [
      {"id": 13, "name": "Bad"}]}]}]}]})"));
  const std::string path = scratchFolder() + "haus.json";
  ASSERT_TRUE(rkSaveProject(path));
  // lastId already stands at the limit, although the ids in use end at 13, so the new room gets an
  // id past what can be read.
  addRoom("Kind", RoomUse::Bedroom, 20);
  const std::string before = fileContent(path);
  EXPECT_THAT(rkSaveProject(path).reason(), HasSubstr("bis 1000000000"));
  // The refusal has to come before the file is touched, so the earlier save stays whole and still
  // loads.
  EXPECT_EQ(fileContent(path), before);
  EXPECT_TRUE(rkLoadProjectText(before));
}

TEST_F(Host, AMeasureThatNoBuildingHasIsRefused) {
  // The members go right before "dwellings", so a caller ends them with a comma. The text has no
  // line break, hence "Zeile 1" in every reason.
  const auto floor = [](const std::string& members, const std::string& room) {
    return R"({"format": "ravo-project", "version": 1, "sections": [{"floors": [{)" + members +
           R"("dwellings": [{"rooms": [{)" + room + "}]}]}]}]}";
  };
  // 1e308 still fits a double, so these values are refused by the range of their key and not as
  // bad JSON, as 1e999 is.
  const std::pair<std::string, std::string> cases[] = {
      {floor("", R"("flow": 1e308)"), "\"flow\": die Zahl darf nicht größer als 100000 sein"},
      {floor("", R"("area": 1e12)"), "\"area\": die Zahl darf nicht größer als 10000 sein"},
      {floor("", R"("length": 1e308)"), "\"length\": die Zahl darf nicht größer als 1000 sein"},
      {floor(R"("height": 1e308, )", ""), "\"height\": die Zahl darf nicht größer als 1000 sein"},
  };
  const std::string before = rkProjectText();
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT(rkLoadProjectText(text).reason(), HasSubstr("Zeile 1, " + reason));
    EXPECT_EQ(rkProjectText(), before);
  }
  // The limits themselves are allowed: height 1000, flow 100000 and area 10000 load together.
  EXPECT_TRUE(rkLoadProjectText(floor(R"("height": 1000, )", R"("flow": 100000, "area": 10000)")));
}

}  // namespace
}  // namespace ravo
