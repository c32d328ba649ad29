/*
 * Shows the modal dialogs in which the user edits the current project's building and ventilation
 * concept data, and writes confirmed changes back to the elements. An edit function copies an
 * element's values into a plain data struct, pair, string or vector and hands it to a dialog's
 * edit(). The dialog's DoDataExchange moves the copy to the controls while loading and back while
 * saving, where a check can refuse the input. Only a changed and confirmed copy comes back, so the
 * elements stay untouched until the edit function calls their setters. The exception is
 * askForChildClass, which changes nothing and just returns the chosen position.
 */
#include "app/desktop/DataDialogs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "platform/host/Limits.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialogExt.h"
#include "platform/ui/CListenGrid.h"
#include "platform/ui/Controls.h"

namespace ravo {
namespace {

using namespace DataControl;

// The values count up from 101, so a form inserted in the middle gives a new number to every form
// after it.
enum Form {
  kProjectForm = 101,
  kNameForm,
  kFloorForm,
  kRoomForm,
  kConceptRoomForm,
  kSystemsForm,
  kChildForm
};

// An initializer_list does not own its entries. The tables below may use it because they are
// constants at namespace scope, whose entries last as long as the program. The captions are kept
// untranslated and go through tr() at each use.
template <class T>
using Captions = std::initializer_list<std::pair<T, const char*>>;

constexpr Captions<int> kUses = {{RoomUse::None, "ohne Nutzung"},
                                 {RoomUse::Living, "Wohnen, Arbeiten"},
                                 {RoomUse::Bedroom, "Schlafen, Kind"},
                                 {RoomUse::Kitchen, "Küche"},
                                 {RoomUse::Bath, "Bad"},
                                 {RoomUse::Wc, "WC"},
                                 {RoomUse::Hall, "Flur"},
                                 {RoomUse::GeneralSupply, "sonstiger Zuluftraum"},
                                 {RoomUse::GeneralExtract, "sonstiger Abluftraum"},
                                 {RoomUse::Combined, "Wohnküche"}};

constexpr Captions<ConceptRoomKind> kRoomKinds = {{ConceptRoomKind::Supply, "Zuluftraum"},
                                                  {ConceptRoomKind::Extract, "Abluftraum"},
                                                  {ConceptRoomKind::SupplyAndExtract, "Zu- und Abluftraum"},
                                                  {ConceptRoomKind::Transfer, "Überströmraum"},
                                                  {ConceptRoomKind::Unventilated, "nicht belüftet"}};

// SystemsDialog finds a system again by its translated caption, so no two captions here may read
// the same in any translation.
constexpr Captions<ConceptSystem> kSystems = {{ConceptSystem::SupplyAndExtract, "Zu-/Abluftsystem"},
                                              {ConceptSystem::ExtractOnly, "Abluftsystem"},
                                              {ConceptSystem::SupplyOnly, "Zuluftsystem"},
                                              {ConceptSystem::Natural, "Freie Lüftung"}};

template <class T>
void fill(CComboBox& box, Captions<T> entries) {
  // The value goes in as the item's data, so reading and selecting depend on the value and not on
  // the position; entries can be reordered without changing what is stored.
  for (const auto& [value, caption] : entries) box.AddString(tr(caption), static_cast<int>(value));
}

/// A value that the box does not offer stays until the user chooses another.
template <class T>
void DDX_Choice(CDataExchange& dx, CComboBox& box, T& value) {
  if (dx.loading()) {
    box.SetCurSel(box.FindItemData(static_cast<int>(value)));
  } else if (box.GetCurSel() != CComboBox::kNone) {
    value = box.GetCurData<T>();
  }
}

/// An empty field stands for 0.
void DDX_Amount(CDataExchange& dx, int id, double& value, std::string_view unit, double highest) {
  // Zero becomes "no value" on the way to the field, and "no value" becomes zero on the way back.
  // A slab of 0.0 therefore shows as an empty field, and clearing a field that held 0.25 saves
  // 0.0.
  CEinheiten entry = value != 0.0 ? CEinheiten(value) : std::nullopt;
  DDX_Einheit(dx, id, entry, unit, highest);
  value = entry.value_or(0.0);
}

void refuse(CDataExchange& dx, int id, const std::string& reason) {
  // The first refusal of an exchange wins: later checks in the same pass add no second notice and
  // do not move the focus away from the field at fault.
  if (dx.failed()) return;
  dx.Fail();
  showNotice(reason);
  dx.window().SetFocus(id);
}

void checkSlab(CDataExchange& dx, const CEinheiten& height, const CEinheiten& slab) {
  // Equal values are refused too: height 2.50 with slab 0.25 passes, 0.25 with 0.25 does not. The
  // check is skipped while loading, so stored data can be opened and corrected, and also when
  // either value is absent.
  if (dx.saving() && height && slab && *slab >= *height) {
    refuse(dx, kHeight, tr("Die Geschosshöhe muss größer sein als die Deckendicke."));
  }
}

/// Edits a copy of some data.
template <class Data>
class DataDialog : public CDialogExt {
 public:
  /// The new data, once the user has changed and confirmed it; the project is then marked as changed.
  std::optional<Data> edit(const Data& before) {
    data_ = before;
    // Confirming without a change counts as a cancel, so the project is not marked and the caller
    // writes nothing. This comparison is why each Data type needs an operator==.
    if (DoModal() != DialogResult::Ok || data_ == before) return std::nullopt;
    // The mark is set before the caller has stored the data, so a caller that gets data must go on
    // to store it.
    rkSetModified();
    return data_;
  }

 protected:
  explicit DataDialog(Form form) : CDialogExt(form) {}

  Data data_{};
};

struct ProjectData {
  std::string name;
  enProType zoneLevel;
  bool withSections;
  bool withDwellings;

  bool operator==(const ProjectData&) const = default;
};

class ProjectDialog : public DataDialog<ProjectData> {
 public:
  explicit ProjectDialog(const CProElement& root) : DataDialog(kProjectForm), root_(root) {
    for (const enProType level : {ProType::Project, ProType::Section, ProType::Floor, ProType::Dwelling}) {
      zoneLevel_.AddString(CAllgProdaten::getStringBauelement(level), static_cast<int>(level));
    }
    onSelChange(kZoneLevel, &ProjectDialog::requireLevelsInUse);
  }

 private:
  void DoDataExchange(CDataExchange& dx) override {
    DDX_Text(dx, kName, data_.name);
    DDX_Choice(dx, zoneLevel_, data_.zoneLevel);
    DDX_Check(dx, kWithSections, data_.withSections);
    DDX_Check(dx, kWithDwellings, data_.withDwellings);
    // Has to come last: it reads the zone level that DDX_Choice has just selected, and may
    // override the ticks that the two DDX_Check calls have just set.
    if (dx.loading()) requireLevelsInUse();
  }

  /// A level cannot be hidden while it forms the zones or has several elements side by side.
  void requireLevelsInUse() {
    for (const auto& [level, id] :
         {std::pair{ProType::Section, kWithSections}, {ProType::Dwelling, kWithDwellings}}) {
      const auto hasSiblings = [](const CProElement& element) {
        // Looks at the parent's children, so one section alone under its parent does not count,
        // while two under the same parent do. Descendants of the root have a parent, so it needs
        // no test.
        return element.getParent()->getChildCount() > 1;
      };
      const bool inUse = zoneLevel_.GetCurData<enProType>() == level ||
                         std::ranges::any_of(root_.descendants(level), hasSiblings);
      // Only ever sets the tick. If the user picks dwellings as zone level and then floors, the
      // dwellings box is enabled again, unless dwellings stand side by side, but keeps its tick
      // until the user removes it.
      if (inUse) setzeCheck(*this, id, true);
      EnableDlgItem(id, !inUse);
    }
  }

  const CProElement& root_;
  CComboBox zoneLevel_{*this, kZoneLevel};
};

class NameDialog : public DataDialog<std::string> {
 public:
  explicit NameDialog(enProType type) : DataDialog(kNameForm) {
    SetWindowText(CAllgProdaten::getStringBauelement(type));
  }

 private:
  void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, kName, data_); }
};

struct FloorData {
  std::string name;
  double height;
  double slab;

  bool operator==(const FloorData&) const = default;
};

class FloorDialog : public DataDialog<FloorData> {
 public:
  FloorDialog() : DataDialog(kFloorForm) {}

 private:
  void DoDataExchange(CDataExchange& dx) override {
    DDX_Text(dx, kName, data_.name);
    DDX_Amount(dx, kHeight, data_.height, "m", Limits::kLengthM);
    DDX_Amount(dx, kSlab, data_.slab, "m", Limits::kLengthM);
    // Runs after both amounts are exchanged, as it must compare the values just entered and not
    // the previous ones.
    checkSlab(dx, data_.height, data_.slab);
  }
};

struct RoomData {
  std::string name;
  std::string number;
  int use;
  Raum::Masse measures;

  bool operator==(const RoomData&) const = default;
};

class RoomDialog : public DataDialog<RoomData> {
 public:
  explicit RoomDialog(const Raum& room) : DataDialog(kRoomForm), room_(room) { fill(use_, kUses); }

 private:
  void DoDataExchange(CDataExchange& dx) override {
    DDX_Text(dx, kName, data_.name);
    DDX_Text(dx, kNumber, data_.number);
    DDX_Choice(dx, use_, data_.use);
    DDX_Einheit(dx, kLength, data_.measures.laenge, "m", Limits::kLengthM);
    DDX_Einheit(dx, kWidth, data_.measures.breite, "m", Limits::kLengthM);
    // The area is a plain number in which 0 stands for an empty field, hence DDX_Amount; the other
    // measures can themselves be absent and go through DDX_Einheit.
    DDX_Amount(dx, kArea, data_.measures.flaeche, "m²", Limits::kAreaM2);
    DDX_Einheit(dx, kHeight, data_.measures.hoehe, "m", Limits::kLengthM);
    DDX_Einheit(dx, kSlab, data_.measures.deckendicke, "m", Limits::kLengthM);
    checkSlab(dx, data_.measures.hoehe, data_.measures.deckendicke);
    // The room's own number is let through first, because isNumberTaken also meets this room among
    // its parent's children. A room that keeps its number is therefore never refused for it.
    if (dx.saving() && data_.number != room_.getTypBezeichnung() && isNumberTaken()) {
      refuse(dx, kNumber, formatText(tr("Die Nummer %s ist bereits vergeben."), data_.number));
    }
  }

  bool isNumberTaken() const {
    // Searches only the children of the same parent; rooms elsewhere may bear the same number.
    return std::ranges::any_of(room_.getParent()->children(), [&](const CProElement& other) {
      return other.getTypBezeichnung() == data_.number;
    });
  }

  const Raum& room_;
  CComboBox use_{*this, kUse};
};

using ConceptRoomData = std::pair<ConceptRoomKind, double>;

class ConceptRoomDialog : public DataDialog<ConceptRoomData> {
 public:
  explicit ConceptRoomDialog(const CProElement& room) : DataDialog(kConceptRoomForm) {
    SetWindowText(formatText(tr("Lüftungskonzept: %s"), room.getDisplayName()));
    fill(kind_, kRoomKinds);
  }

 private:
  void DoDataExchange(CDataExchange& dx) override {
    DDX_Choice(dx, kind_, data_.first);
    DDX_Amount(dx, kFlow, data_.second, "m³/h", Limits::kFlowM3h);
  }

  CComboBox kind_{*this, kRoomKind};
};

// Row n of the grid, units_[n] and data_[n] belong together, so the list given to edit() must have
// as many entries as units, in the same order. The units are held by reference and must outlive
// the dialog.
class SystemsDialog : public DataDialog<std::vector<ConceptSystem>> {
 public:
  explicit SystemsDialog(const std::vector<CProElement*>& units) : DataDialog(kSystemsForm), units_(units) {
    grid_.AddColumn(ColumnKind::Text, tr("Nutzungseinheit"), 10);
    grid_.AddColumn(ColumnKind::Text, tr("Lüftungssystem"), 10);
    grid_.onCellValue(this, &SystemsDialog::OnCell);
    grid_.on(GridEvent::EditEnd, this, &SystemsDialog::OnChoice);
  }

 private:
  void DoDataExchange(CDataExchange& dx) override {
    // Saving needs no step here, since OnChoice has already put each choice into data_. A cancel
    // still discards them, because data_ is a copy.
    if (dx.loading()) grid_.Refresh();
  }

  void OnCell(CellRequest& cell) {
    // A request for a row past the last unit is left unanswered, which also keeps the accesses
    // below within both lists.
    if (cell.row >= std::ssize(units_)) return;
    if (cell.column == 0) return cell.setPlainText(units_[cell.row]->getDisplayName());
    // The text starts out empty and is filled only when the stored system is found in kSystems; a
    // system without an entry there shows as a blank cell with all choices on offer.
    cell.setPlainText({});
    for (const auto& [system, caption] : kSystems) {
      cell.value.choices.push_back(tr(caption));
      if (system == data_[cell.row]) cell.value.text = tr(caption);
    }
  }

  void OnChoice(const GridNotification& edit) {
    for (const auto& [system, caption] : kSystems) {
      // Turns the chosen caption back into its system: "Abluftsystem" gives ExtractOnly. Text that
      // matches no caption leaves the row's system as it was.
      if (tr(caption) == edit.text) data_[edit.row] = system;
    }
    grid_.Refresh(edit.row);
  }

  const std::vector<CProElement*>& units_;
  CListenGrid grid_{*this, kSystemGrid};
};

// Not a DataDialog, as it edits no stored data and must not mark the project as changed. The box
// is public so that askForChildClass can fill it and read it after the dialog has closed.
class ChildDialog : public CDialogExt {
 public:
  ChildDialog() : CDialogExt(kChildForm) {}

  CComboBox choice{*this, kChildClass};
};

bool editProject(CProElement& root) {
  CProjekt& project = *root.getProjekt();
  CAllgProdaten& general = project.getAllgProdaten();
  const auto data = ProjectDialog(root).edit({root.getName(), general.getLueftungszonenEinstellung(),
                                              project.mitBauabschnitten(), project.mitNutzungseinheiten()});
  if (!data) return false;
  root.setName(data->name);
  general.setLueftungszonenEinstellung(data->zoneLevel);
  project.setMitBauabschnitten(data->withSections);
  project.setMitNutzungseinheiten(data->withDwellings);
  return true;
}

bool editName(CProElement& element) {
  const auto name = NameDialog(element.getType()).edit(element.getName());
  if (name) element.setName(*name);
  return name.has_value();
}

bool editFloor(Geschoss& floor) {
  const auto data = FloorDialog().edit({floor.getName(), floor.getvHoehe(), floor.getvDeDicke()});
  if (!data) return false;
  floor.setName(data->name);
  floor.setvHoehe(data->height);
  floor.setvDeDicke(data->slab);
  return true;
}

bool editRoom(Raum& room) {
  const auto data =
      RoomDialog(room).edit({room.getName(), room.getTypBezeichnung(), room.getNutzung(), room.masse()});
  if (!data) return false;
  room.setName(data->name);
  // setRaumnummer is called only for a changed number, so editing just the name or the measures
  // does not assign the number anew.
  if (data->number != room.getTypBezeichnung()) room.setRaumnummer(std::string(trim(data->number)));
  room.setNutzung(data->use);
  room.masse() = data->measures;
  return true;
}

}  // namespace

bool editBuildingData(CProElement& element) {
  if (element.getType() == ProType::Project) return editProject(element);
  if (auto* floor = elementCast<Geschoss>(&element)) return editFloor(*floor);
  if (auto* room = elementCast<Raum>(&element)) return editRoom(*room);
  // Reached by what is neither project, floor nor room. Building levels among these have only
  // their name to edit; for anything else the && stops before a dialog opens, and the result is
  // false.
  return isBuildingLevel(element.getType()) && editName(element);
}

bool editConceptRoomData(CProElement& room) {
  auto* stored = room.getElex<ConceptRoom>();
  // A room without a ConceptRoom gets no dialog, and the function returns false as it does after a
  // cancel.
  const auto data = stored ? ConceptRoomDialog(room).edit({stored->kind(), stored->flow()}) : std::nullopt;
  if (!data) return false;
  // The flow is set after the kind, so the flow the user confirmed is what stands at the end,
  // whatever setKind does. If only the flow changes, say from 40 to 45, setKind is not called.
  if (data->first != stored->kind()) stored->setKind(data->first);
  stored->setFlow(data->second);
  return true;
}

bool editConceptSystemData() {
  CProElement& root = *rkGetAktProjekt()->getRootElement();
  const enProType level = rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung();
  // A zone level up to Project makes the root the single unit; a deeper level, such as Dwelling,
  // gives one unit for each element of that level.
  const std::vector<CProElement*> units =
      level <= ProType::Project ? std::vector{&root} : root.getElementList(level);
  std::vector<ConceptSystem> before;
  before.reserve(units.size());
  // Relies on every unit having a ConceptUnit. The order of this list ties each system to its
  // unit, both in the dialog and when the result is stored.
  for (const CProElement* unit : units) before.push_back(unit->getElex<ConceptUnit>()->system());

  const auto systems = SystemsDialog(units).edit(before);
  if (!systems) return false;
  for (std::size_t index = 0; index < units.size(); ++index) {
    // Once one system has changed, all units are set again, including those whose system is the
    // same as before.
    units[index]->getElex<ConceptUnit>()->setSystem((*systems)[index]);
  }
  return true;
}

int askForChildClass(std::span<const ChildClass> classes) {
  ChildDialog dialog;
  for (const ChildClass& childClass : classes) dialog.choice.AddString(childClass.caption);
  dialog.choice.SetCurSel(0);
  // The position in the box serves as the index into classes, so the captions must be added one
  // for each class and in the same order. A cancel gives -1.
  return dialog.DoModal() == DialogResult::Ok ? dialog.choice.GetCurSel() : -1;
}

}  // namespace ravo
