/*
 * Builds a project from JSON text in a fresh object that is current while it is read, and swaps
 * the former project back if reading throws an InputError. ProjectReader takes header, records and
 * trees in a fixed order; the helpers before it check single values and report a bad one at its
 * place in the file. The highest id in the file is found before the first element is created, so
 * that ids given during loading do not collide with later ones. Elements are told of the load only
 * when all trees stand and the former project has closed.
 */
#include <algorithm>

#include "platform/catalog/Mat.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Json.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "platform/host/Limits.h"
#include "platform/host/ProjectFile.h"
#include "platform/host/ProjectFormat.h"
#include "platform/host/Registry.h"

namespace ravo {
namespace {

using namespace ProjectFormat;

// Loading itself gives ids and numbers to the elements that have none; a file for which these would pass
// kHighestId is refused, as saving would write them.

template <class Value, std::size_t Size>
Value readNamed(const Json& json, const Named<Value> (&table)[Size]) {
  // Gathered during the search so that the error can list the names allowed.
  std::vector<std::string> names;
  for (const auto& [name, value] : table) {
    if (name == json.text()) return value;
    names.emplace_back(name);
  }
  json.fail(formatText(tr("\"%s\" ist unbekannt; möglich sind %s"), json.text(), join(names, ", ")));
}

int readCount(const Json& json, int lowest = 0) {
  const int value = json.integer();
  if (value < lowest || value > kHighestId) {
    json.fail(formatText(tr("die Zahl muss zwischen %d und %d liegen"), lowest, kHighestId));
  }
  return value;
}

/// The highest id anywhere in the file.
int highestId(const Json& json) {
  // Walks the whole file and checks each plain value under the key "id" on the way: an id of 7
  // with a child of id 12 gives 12, while 0 or a value above kHighestId is refused.
  const bool isObject = json.kind() == Json::Kind::Object;
  if (!isObject && json.kind() != Json::Kind::Array) return json.key() == "id" ? readCount(json, 1) : 0;
  int highest = 0;
  for (const Json& child : isObject ? json.members() : json.items())
    highest = std::max(highest, highestId(child));
  return highest;
}

void readRecords(const Json& json, CProElement& element) {
  const Json* records = json.find("records");
  if (!records) return;
  for (const Json& member : records->members()) {
    std::vector<std::string> fields;
    for (const Json& field : member.items()) fields.push_back(field.text());
    CProAttBase record(std::move(fields));
    element.applyRecord(member.key(), record);
    // An element refuses a record by leaving a reason in it. That ends the whole load, with the
    // error placed at this member.
    if (!record.rejection().empty()) member.fail(record.rejection());
  }
}

void readRoomData(const Json& json, Raum& room) {
  json.allowOnly(
      {"id", "number", "name", "use", "area", "length", "width", "height", "slab", "flow", "records"});
  // The writer saves a room's number as text, but a plain number is taken too. With neither, the
  // default that readElement() has set stays.
  if (const Json* number = json.find("number"); number && number->kind() == Json::Kind::Text) {
    room.setRaumnummer(number->text());
  } else if (number) {
    room.setNummer(readCount(*number));
  }
  if (const Json* use = json.find("use")) {
    // The writer falls back to the bare number for a use that kUses does not name, so both forms
    // must be readable.
    room.setNutzung(use->kind() == Json::Kind::Number ? readCount(*use) : readNamed(*use, kUses));
  }
  if (const Json* area = json.find("area")) room.masse().flaeche = area->measure(Limits::kAreaM2);
  for (const auto& [key, measure] : kRoomMeasures) {
    if (const Json* value = json.find(key)) room.masse().*measure = value->measure(Limits::kLengthM);
  }
  if (const Json* flow = json.find("flow")) {
    room.getElex<ConceptRoom>()->setFlow(flow->measure(Limits::kFlowM3h));
  }
}

void readFloorData(const Json& json, Geschoss& floor) {
  json.allowOnly({"id", "number", "name", "height", "slab", "records", "dwellings"});
  if (const Json* height = json.find("height")) floor.setvHoehe(height->measure(Limits::kLengthM));
  if (const Json* slab = json.find("slab")) floor.setvDeDicke(slab->measure(Limits::kLengthM));
}

ElementPtr createNetworkElement(const Json& json, const CProElement& parent) {
  json.allowOnly({"class", "id", "number", "name", "records", "children"});
  const Json& key = json.at("class");
  // Only classes registered for the parent's type are found, so the same key can be valid under
  // one element and refused under another.
  for (const ChildClass& rule : rkGetChildClasses(parent.getType())) {
    if (rule.key == key.text()) return rule.elementClass.create();
  }
  key.fail(formatText(tr("ein Element \"%s\" kann hier nicht stehen"), key.text()));
}

bool hasSeveralChildren(const CProElement& element) { return element.getChildCount() > 1; }

void notifyLoaded(CProElement& element) {
  for (const auto& elex : element.getElexList()) elex->OnChanged();
  element.OnChanged();
}

void notifyLoaded(const CProjekt& project) {
  notifyLoaded(*project.getRootElement());
  // By id: an element may remove others when it is told.
  for (const CProElement* tree : {project.getRootElement(), project.getAnlagenElement()}) {
    std::vector<ElementId> ids;
    for (const CProElement& element : tree->descendants()) ids.push_back(element.getId());
    for (const ElementId id : ids) {
      // Gives null for an element that an earlier notification removed; the ids were gathered
      // first because the tree may change during this loop.
      if (CProElement* element = project.getElementById(id)) notifyLoaded(*element);
    }
  }
}

}  // namespace

/// Fills an empty project, which must be the current one, from a file. Throws InputError.
class ProjectReader {
 public:
  explicit ProjectReader(CProjekt& project) : project_(project) {}

  void read(const Json& json) {
    readHeader(json);
    // The project's own records come first: they open the catalog whose articles the others name.
    readRecords(json, *project_.getRootElement());
    readChildren(json.find("sections"), *project_.getRootElement());
    readChildren(json.find("templates"), project_.getRaumvorlagenordner());
    // Only a missing list brings in the standard templates. An empty one is a project without
    // templates and stays so.
    if (!json.find("templates")) {
      addStandardTemplates(project_.getRaumvorlagenordner());
      // The templates draw new ids from the counter, which a file may already have set to
      // kHighestId; the next id would then be 1'000'000'001.
      if (project_.lastId_ > kHighestId)
        json.fail(formatText(tr("bis %d ist keine Id für die Raumvorlagen mehr frei"), kHighestId));
    }
    readChildren(json.find("networks"), *project_.getAnlagenElement());
    // Has to come last, as it counts the children that the steps before have linked.
    readShownLevels(json);
  }

 private:
  void readHeader(const Json& json) {
    if (const Json& format = json.at("format"); format.text() != kName) format.fail(tr("keine Projektdatei"));
    if (const Json& version = json.at("version"); version.integer() != kVersion) {
      version.fail(tr("diese Version des Dateiformats ist unbekannt"));
    }
    // Checked after format and version, so that a foreign file or another version is reported as
    // such and not for its first unknown key.
    json.allowOnly({"format", "version", "name", "zoneLevel", "showSections", "showDwellings", "lastId",
                    "records", "sections", "templates", "networks"});
    if (const Json* name = json.find("name")) project_.getRootElement()->setName(name->text());
    if (const Json* level = json.find("zoneLevel")) {
      project_.getAllgProdaten().setLueftungszonenEinstellung(readNamed(*level, kZoneLevels));
    }
    const Json* lastId = json.find("lastId");
    // The counter starts from the highest of three: what the new project has used itself, the ids
    // in the file and the saved counter. With 6, 40 and 55 it is 55, so ids 41 to 55, whose
    // elements are gone, are not given out again.
    project_.lastId_ = std::max({project_.lastId_, highestId(json), lastId ? readCount(*lastId) : 0});
  }

  /// A level that is in use is never hidden.
  void readShownLevels(const Json& json) {
    const CProElement& root = *project_.getRootElement();
    const auto shown = [&](std::string_view key, enProType level) {
      const Json* wanted = json.find(key);
      return (wanted && wanted->boolean()) ||
             project_.getAllgProdaten().getLueftungszonenEinstellung() == level;
    };
    // Two sections are shown even when the file says false; with a single one, the flag and the
    // zone level decide.
    project_.setMitBauabschnitten(shown("showSections", ProType::Section) || hasSeveralChildren(root));
    project_.setMitNutzungseinheiten(
        shown("showDwellings", ProType::Dwelling) ||
        std::ranges::any_of(root.descendants(ProType::Floor), hasSeveralChildren));
  }

  void readChildren(const Json* list, CProElement& parent) {
    if (!list) return;
    int lastNumber = 0;
    for (const Json& json : list->items()) {
      // An entry without a number follows its sibling: after 7 comes 8. The cap keeps the addition
      // for the next entry from running past the range of int.
      lastNumber = std::min(readElement(json, parent, lastNumber + 1).getNummer(), kHighestId);
    }
  }

  CProElement& readElement(const Json& json, CProElement& parent, int defaultNumber) {
    // No element comes back for levels outside the building tree; those are network elements,
    // created from their "class" key instead.
    ElementPtr created = rkCreateElement(levelBelow(parent.getType()));
    const bool isNetwork = !created;
    if (isNetwork) created = createNetworkElement(json, parent);
    if (const Json* id = json.find("id")) {
      created->id_ = readCount(*id, 1);
      // Must be asked before linking, after which the lookup would find this very element.
      if (project_.getElementById(created->id_)) id->fail(tr("diese Id ist schon vergeben"));
    }
    CProElement& element = *parent.linkChild(std::move(created));
    // An id from the file has already passed readCount(), so only one assigned while loading can
    // be too high here.
    if (element.getId() > kHighestId) json.fail(formatText(tr("bis %d ist keine Id mehr frei"), kHighestId));
    const std::string_view childList = isNetwork ? "children" : nameOf(kChildLists, element.getType());

    element.setNummer(defaultNumber);
    if (auto* room = dynamic_cast<Raum*>(&element)) {
      readRoomData(json, *room);
    } else {
      if (const Json* number = json.find("number")) {
        element.setNummer(readCount(*number));
      } else if (defaultNumber > kHighestId) {
        // Refused only when the default is needed: a sibling after number 1'000'000'000 may still
        // bring a lower number of its own.
        json.fail(formatText(tr("bis %d ist keine Nummer mehr frei"), kHighestId));
      }
      if (auto* floor = elementCast<Geschoss>(&element)) {
        readFloorData(json, *floor);
      } else if (!isNetwork) {
        // Rooms, floors and network elements check their keys elsewhere. Here the permitted child
        // list depends on the level, such as "floors" for a section.
        json.allowOnly({"id", "number", "name", "records", childList});
      }
    }
    if (const Json* name = json.find("name")) element.setName(name->text());
    readRecords(json, element);
    readChildren(json.find(childList), element);
    return element;
  }

  CProjekt& project_;
};

Status rkLoadProjectText(std::string_view text) {
  // The records in the file can open another catalog, and exchanging the projects alone would not
  // bring the former one back.
  const MatNode formerCatalog = MatGetCurrentCatalog();
  std::unique_ptr<CProjekt> former = rkExchangeProject(std::make_unique<CProjekt>());
  try {
    ProjectReader(*rkGetAktProjekt()).read(Json::parse(text));
  } catch (const InputError& error) {
    // Done while the half-read project is still current, so that its networks do not close against
    // the former project's settings.
    rkGetAktProjekt()->clearNetworks();
    rkExchangeProject(std::move(former));
    MatSelectCatalog(formerCatalog);
    return Status::failure(error.what());
  }

  // The former project closes as the current one, so that its networks find their own settings.
  const MatNode catalog = MatGetCurrentCatalog();
  // The loaded project is set aside while rkNewProject() closes the former one. The exchange after
  // that brings it back and discards the empty project left in between.
  std::unique_ptr<CProjekt> loaded = rkExchangeProject(std::move(former));
  rkNewProject();
  rkExchangeProject(std::move(loaded));
  // Returns to the catalog that the file opened, whatever the steps in between have selected.
  MatSelectCatalog(catalog);

  CProjekt& project = *rkGetAktProjekt();
  notifyLoaded(project);
  rkRecalculate();
  // Set after the notifications and the recalculation, so that changes made by them do not count
  // as the user's. Dropped content still leaves the project marked as modified.
  project.setModified(project.hasDroppedContent());
  return {};
}

Status rkLoadProject(std::string_view path) {
  std::string text;
  if (Status status = readFile(path, text); !status) return status;
  const Status status = rkLoadProjectText(text);
  // The text loader does not know the path, so it is put before the reason here.
  return status ? status : Status::failure(formatText("%s, %s", path, status.reason()));
}

}  // namespace ravo
