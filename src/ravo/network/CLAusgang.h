#pragma once

#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/network/Netzelement.h"

namespace ravo {

class CLTStueck;
class CLVerteiler;

enum class Ausgangsart { Aussenluft, Fortluft, Zuluft, Abluft };

/// One of the four air connections of a central unit. It keeps the network that starts there in shape: an
/// outdoor outlet holds at most one component, an indoor outlet either distributors side by side (decentral
/// distribution) or a chain in which every distributor but the last hangs below a T-piece of its own.
class CLAusgang : public Netzelement {
 public:
  static constexpr enProType kType = Typ::Ausgang;
  static constexpr std::string_view kKey = "RAVOAUSGANG";

  CLAusgang() : Netzelement(kType, kKey) {}

  Ausgangsart getArt() const;
  /// Also gives the outlet the name and the flags of that kind.
  void setArt(Ausgangsart art);
  static std::string getArtName(Ausgangsart art);
  /// Whether the air flows towards the rooms: outdoor air and supply air.
  bool istZuluft() const { return seite_ == Seite::Zuluft; }
  Seite getSeite() const { return seite_; }
  /// Whether the outlet serves the rooms: supply air and extract air.
  bool istInnen() const { return innen_; }

  /// From 1; -1 when `kind` is no child of the outlet.
  int getKindPosition(const CProElement* kind) const;
  /// Those below T-pieces first, then the outlet's own.
  std::vector<CLVerteiler*> sammleVerteiler() const;
  /// Orders the distributors, and what hangs below them, so that their rooms follow the building's order.
  void sortiereVerteiler();

  bool CanInsertChild(const CProElement& child) const override;
  CProElement* InsertChild(ElementPtr&& child, int position = kDefaultPosition) override;
  CProElement* InsertNewChild(int position = kDefaultPosition) override;
  /// A distributor, where one fits: T-pieces and components come with the network's building.
  std::vector<ChildClass> getNewChildClasses() const override;
  ElementPtr RemoveChild(CProElement& child) override;
  bool CanDelete(const CProElement* deletionRoot) const override {
    return darfMitgeloeschtWerden(deletionRoot);
  }
  void OnChanged() override;
  void writeAttribute(CProAttBase& record) const override;

 private:
  enum class Anschluss { Verweigert, Direkt, Dezentral, MitTStueck };

  void leseDatensatz(CProAttBase& record) override;
  Baumbild getBaumbild() const override;

  Anschluss ermittleAnschluss(const CProElement& child) const;
  const CProElement* getKettenende(const CProElement& ohne) const;
  bool passtInKette(const CLTStueck& tstueck) const;
  int getSortierPosition(const CProElement& child) const;
  std::unique_ptr<CLTStueck> erzeugeTStueck() const;
  void setzeTStueckVor(CProElement& verteiler);
  void loeseTStueckAuf(CLTStueck& tstueck);
  void setzeFlags();

  Seite seite_ = Seite::Abluft;
  bool innen_ = false;
};

/// The flow in m³/h through an indoor outlet; 0 for null.
double getAusgangVolumenstrom(const CLAusgang* ausgang);

}  // namespace ravo
