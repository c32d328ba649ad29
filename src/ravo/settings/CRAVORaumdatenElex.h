#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/CProElex.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

/// The ventilation data of a room or room template. Kind and flow come from the ventilation concept where
/// it has them; the room's own values stand in otherwise.
class CRAVORaumdatenElex : public CProElex {
 public:
  static constexpr std::string_view kKey = "RAVORAUMDATEN";
  static constexpr double kStandardKanallaenge = 9.0;

  /// What the concept allows as a room's supply factor.
  struct Zuluftfaktorbereich {
    double nennwert = 0.0;
    double toleranz = 0.0;
  };

  CRAVORaumdatenElex() : CProElex(kKey) {}

  bool readAttribute(std::string_view key, CProAttBase& record) override;
  void writeAttribute(CProAttBase& record) const override;
  void Calc(CalcMode mode) override;

  /// A supply-and-extract room of the concept counts as a supply room.
  Raumart getRaumart() const;
  /// The place of the kind in lists and image strips; -1 for none.
  int getRaumartIndex() const;
  /// Counts only for an object that belongs to no room.
  void setEigeneRaumart(Raumart art) { raumart_ = art; }

  /// The design flow in m³/h.
  double getVolumenstrom() const;
  double getEigenerVolumenstrom() const { return volumenstrom_; }
  void setEigenerVolumenstrom(double volumenstrom) { volumenstrom_ = volumenstrom; }
  bool hatWert() const { return volumenstrom_ != 0.0; }
  /// Whether flows are entered by hand instead of being taken from the concept.
  static bool istEigeneRaumdaten();
  double getSummeDurchlassVolumenstrom() const;

  /// The duct length in m that new terminals get; 0 for a room of a kind that has no terminals.
  double getKanallaenge() const;
  void setKanallaenge(double laenge) { kanallaenge_ = laenge; }

  // The concept's supply factor. Only supply rooms have one.
  double getLuftRaumWertC8() const;
  bool setzeLuftRaumWertC8(double faktor);
  /// Whether the factor was entered by hand.
  bool getLuftRaumWertC9() const;
  std::optional<Zuluftfaktorbereich> getLuftRaumWertCA() const;
  /// Puts the factor back to its nominal value.
  void setzeLuftRaumWertCC();

  // Applying the room to the network of its zone.

 private:
  CProElex* konzeptDesZuluftraums() const;

  Raumart raumart_ = Raumart::Unbestimmt;
  double volumenstrom_ = 0.0;
  double kanallaenge_ = kStandardKanallaenge;
};

/// Null for null, and for anything but a room or room template.
CRAVORaumdatenElex* getRaumdaten(const CProElement* raum);

/// The kind that follows from the room's use.
Raumart getStandardLueftungsart(const CProElement& raum);
/// Not translated.
std::string getLueftungsartText(Raumart art);

}  // namespace ravo
