#pragma once

#include <optional>
#include <string>

#include "platform/host/CProElement.h"

namespace ravo {

/// A measure in m, m² or m³ that the user may leave empty.
using CEinheiten = std::optional<double>;

/// What a room is used for. The set is open: files may hold other codes.
namespace RoomUse {
inline constexpr int None = 0;
inline constexpr int Living = 1;
inline constexpr int Bedroom = 2;
inline constexpr int Kitchen = 3;
inline constexpr int Bath = 4;
inline constexpr int Wc = 5;
inline constexpr int Hall = 6;
inline constexpr int GeneralSupply = 39;
inline constexpr int GeneralExtract = 42;
inline constexpr int Combined = 46;
}  // namespace RoomUse

class Geschoss : public CProElement {
 public:
  static constexpr enProType kType = ProType::Floor;
  static constexpr double kStandardHoehe = 2.75;
  static constexpr double kStandardDeDicke = 0.25;

  Geschoss() : CProElement(kType) {}

  /// Storey height in m, including the slab.
  double getvHoehe() const { return height_; }
  void setvHoehe(double height) { height_ = height; }
  /// Slab thickness in m.
  double getvDeDicke() const { return slab_; }
  void setvDeDicke(double thickness) { slab_ = thickness; }

  void applyAttributes(const CProElement& source) override;

 private:
  double height_ = kStandardHoehe;
  double slab_ = kStandardDeDicke;
};

/// A room, or a room template.
class Raum : public CProElement {
 public:
  static constexpr enProType kType = ProType::Room;

  struct Masse {
    CEinheiten laenge;
    CEinheiten breite;
    CEinheiten hoehe;
    CEinheiten deckendicke;
    /// The area entered by hand; 0 when it follows from length and width.
    double flaeche = 0.0;

    /// In m²: the area entered by hand, else length times width.
    double getFlaeche() const;
    bool operator==(const Masse&) const = default;
  };

  explicit Raum(enProType type = kType) : CProElement(type) {}

  int getNutzung() const { return use_; }
  void setNutzung(int use) { use_ = use; }
  Masse& masse() { return measures_; }
  const Masse& masse() const { return measures_; }
  double getFlaeche() const { return measures_.getFlaeche(); }

  /// The room number as plans show it, "1.4": a prefix, by default the floor's, and the element number.
  std::string getTypBezeichnung() const override;
  /// Keeps the text as the room's number for as long as the element number stays that at its end.
  void setRaumnummer(std::string text);
  void applyAttributes(const CProElement& source) override;

 private:
  int use_ = RoomUse::None;
  Masse measures_;
  std::string givenNumber_;
};

bool isBuildingLevel(enProType type);
/// The type of the children that the host itself puts below `type`; ProType::Any when there is none.
enProType levelBelow(enProType type);

/// A new element of one of the host's own types, with its settings objects; null for any other type.
ElementPtr rkCreateElement(enProType type);
/// Creates, numbers and appends an element of the level below `parent`; null when there is no such level.
CProElement* rkAppendElement(CProElement& parent, std::string name);

/// Fills the template folder with the rooms of an ordinary home.
void addStandardTemplates(CProElement& folder);

/// Asks the user, and the element's own rule, then deletes it.
bool rkDeleteElement(CProElement& element);

std::string rkGetBezeichnungFuerBauabschnitt();
std::string rkGetBezeichnungFuerWohnungOderAequivalent();
std::string rkGetBezeichnungFuerNeueWohnungOderAequivalent();

/// The host's standard value for an input field: "D" is the slab thickness. Empty for an unknown key.
std::string rkBerechneFeldwert(std::string_view key);

}  // namespace ravo
