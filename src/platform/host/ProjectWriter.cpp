/*
 * Turns the current project into the JSON text that ProjectReader accepts, and saves it.
 * writeElement() and writeChildren() call each other down the building, the templates and the
 * networks. Saving first checks ids and numbers against the reader's limit, and clears the marks
 * for modified and dropped content only once the file has been replaced.
 */
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Json.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "platform/host/ProjectFile.h"
#include "platform/host/ProjectFormat.h"

namespace ravo {
namespace {

using namespace ProjectFormat;

Json writeRecords(const CProElement& element) {
  Json records = Json::object();
  for (CProAttribut& attribute : element.getNode()) {
    Json fields = Json::array();
    for (std::string& field : attribute.fields) fields.append(std::move(field));
    records.add(attribute.key, std::move(fields));
  }
  return records;
}

void addRoomData(Json& json, const Raum& room) {
  const std::string_view use = nameOf(kUses, room.getNutzung());
  // A use that the table does not name goes out as its number, which readRoomData() accepts beside
  // the names.
  json.add("use", use.empty() ? Json(room.getNutzung()) : Json(use));
  if (room.masse().flaeche != 0.0) json.add("area", room.masse().flaeche);
  for (const auto& [key, measure] : kRoomMeasures) {
    // A measure that tests false gets no key, and the reader then leaves that measure of the new
    // room untouched.
    if (const CEinheiten& value = room.masse().*measure) json.add(key, *value);
  }
  if (const auto* data = room.getElex<ConceptRoom>()) json.add("flow", data->flow());
}

Json writeChildren(const CProElement& parent);

Json writeElement(const CProElement& element) {
  const auto* room = dynamic_cast<const Raum*>(&element);
  Json json = Json::object();
  // The reader creates network elements from this key. Building levels must keep theirs empty:
  // their lists of allowed keys have no "class", so the file would be refused.
  if (!element.GetKey().empty()) json.add("class", element.GetKey());
  json.add("id", element.getId());
  // A room's number is its label and goes out as text, which the reader hands to setRaumnummer();
  // other elements write an integer.
  json.add("number", room ? Json(room->getTypBezeichnung()) : Json(element.getNummer()));
  json.add("name", element.getName());
  if (room) addRoomData(json, *room);
  if (const auto* floor = elementCast<Geschoss>(&element)) {
    json.add("height", floor->getvHoehe());
    json.add("slab", floor->getvDeDicke());
  }
  json.add("records", writeRecords(element));
  if (element.getChildCount() > 0) {
    const std::string_view list = nameOf(kChildLists, element.getType());
    // Must match the choice in readElement(): building levels have their own list name, such as
    // "rooms" under a dwelling, and network elements use "children".
    json.add(list.empty() ? "children" : list, writeChildren(element));
  }
  return json;
}

Json writeChildren(const CProElement& parent) {
  Json children = Json::array();
  for (const CProElement& child : parent.children()) children.append(writeElement(child));
  return children;
}

}  // namespace

std::string rkProjectText() {
  const CProjekt& project = *rkGetAktProjekt();
  const CProElement& root = *project.getRootElement();
  const std::string_view zoneLevel =
      nameOf(kZoneLevels, project.getAllgProdaten().getLueftungszonenEinstellung());
  Json json = Json::object();
  json.add("format", kName);
  json.add("version", kVersion);
  json.add("name", root.getName());
  // An empty name would be refused on loading, so a level outside the table is saved as the first
  // entry, "project".
  json.add("zoneLevel", zoneLevel.empty() ? kZoneLevels[0].name : zoneLevel);
  json.add("showSections", project.mitBauabschnitten());
  json.add("showDwellings", project.mitNutzungseinheiten());
  json.add("lastId", project.getLastId());
  json.add("records", writeRecords(root));
  json.add("sections", writeChildren(root));
  // Written even when empty, because the reader takes a missing list as a request for the standard
  // templates.
  json.add("templates", writeChildren(project.getRaumvorlagenordner()));
  json.add("networks", writeChildren(*project.getAnlagenElement()));
  return json.write();
}

Status rkCheckProjectFitsItsFile() {
  const CProjekt& project = *rkGetAktProjekt();
  // The counter is saved too and refused above the limit, so it can rule out saving even when the
  // remaining elements all have low ids.
  bool fits = project.getLastId() <= kHighestId;
  for (const CProElement* tree :
       {project.getRootElement(), &project.getRaumvorlagenordner(), project.getAnlagenElement()}) {
    for (const CProElement& element : tree->descendants()) {
      // A room's number is the text of its type.
      fits = fits && (dynamic_cast<const Raum*>(&element) || element.getNummer() <= kHighestId);
    }
  }
  if (fits) return {};
  return Status::failure(formatText(tr("Das Projekt hat mehr Ids oder Nummern vergeben, als eine Datei "
                                       "fassen kann (bis %d); so gespeichert, "
                                       "ließe es sich nicht wieder öffnen."),
                                    kHighestId));
}

Status rkSaveProject(std::string_view path) {
  // Comes before the file is touched, so a project that could not be read back does not replace
  // one that can.
  if (Status fits = rkCheckProjectFitsItsFile(); !fits) return fits;
  Status status = replaceFileSafely(path, rkProjectText());
  if (status) rkGetAktProjekt()->setModified(false);
  if (status) rkGetAktProjekt()->setDroppedContent(false);
  return status;
}

}  // namespace ravo
