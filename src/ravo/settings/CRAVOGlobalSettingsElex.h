#pragma once

#include <string>
#include <string_view>

#include "platform/host/ProType.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Typen.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

/// How a catalog wants its parts list grouped. Other values occur and mean no headings.
enum class Stuecklistenart { UeberschriftenJeGeraet = 0, OhneUeberschriften = 1, EineUeberschrift = 2 };

/// The module's settings of the whole project: the zone level, the manufacturer's data set with its open
/// catalog and preset, and whether room flows come from the ventilation concept (DIN 1946-6).
class CRAVOGlobalSettingsElex : public KatalogWahl {
 public:
  bool readAttribute(std::string_view key, CProAttBase& record) override;
  void writeAttribute(CProAttBase& record) const override;
  /// Undoes the design when the data set that the project was saved with is gone or outdated.
  void OnChanged() override;
  void Calc(CalcMode mode) override;
  bool getAktivStatus(RequestCode request, int& value) override;

  // Zones.

  Zonenebene getLueftungszonenEbene() const { return zoneAus_ ? Zonenebene::Projekt : zonenebene_; }
  void setLueftungszonenEbene(Zonenebene ebene) { zonenebene_ = ebene; }
  /// One unit serves the whole project, whatever zone level is stored.
  bool getZoneAus() const { return zoneAus_; }
  void setZoneAus(bool aus) { zoneAus_ = aus; }
  /// Puts the settings of all zones back to their defaults.
  void aktualisiereZonen() const;

  // The data set.

  /// What stands before every stored article key; empty while no catalog is open.
  std::string getKatalogName() const;
  /// The manufacturer's name as the user sees it.
  const std::string& getDatensatzName() const { return datensatzName_; }
  void setDatensatzName(std::string name) { datensatzName_ = std::move(name); }
  /// Opens the first catalog that holds ventilation data. The preset stays as it is.
  void waehleErstenDatensatz();
  /// False once the project page has found no catalog at all. Not saved.
  bool getDatenVorhanden() const { return datenVorhanden_; }
  void setDatenVorhanden(bool vorhanden) { datenVorhanden_ = vorhanden; }

  // What the open catalog prescribes.

  /// The balancing procedure, 1 to 3, as leseEinstellung0() last read it.
  int getAbgleichmethode() const { return abgleichmethode_; }
  void leseEinstellung0();
  /// The most distributors directly at one outlet; 0 for no limit.
  int getEinstellung1() const;
  Stuecklistenart getEinstellung2() const;
  /// The air velocity in m/s to which the catalog's flow limits refer.
  double getEinstellung3() const;
  int getLuftmengenplanVersion() const;
  /// Whether the pages reset remembered set and duct choices before they recalculate.
  bool getEinstellung6() const;

  // Two groups of tolerances for throttle settings: whether the absolute one applies, a fraction, and Pa.
  bool hatDruckverlustToleranzen() const;
  bool istDruckverlustToleranzAktiv1() const;
  double getDruckverlustToleranzProzent1() const;
  double getDruckverlustToleranzAbsolut1() const;
  bool istDruckverlustToleranzAktiv2() const;
  double getDruckverlustToleranzProzent2() const;
  double getDruckverlustToleranzAbsolut2() const;

  // The plan.

  /// Empty while the module runs without windows.
  PageClass getLuftmengenplanKlasse() const;
  /// Makes the registered plan pages use the view of the catalog's plan version.
  void setzeLuftmengenplanView() const;
  /// Not saved.
  bool getZeigeFehlerImPlan() const { return zeigeFehlerImPlan_; }
  void setZeigeFehlerImPlan(bool zeigen) { zeigeFehlerImPlan_ = zeigen; }

  // The ventilation concept.

  /// Whether the rooms' design flows come from the concept.
  bool getDinUebernahme() const { return dinUebernahme_; }
  void setDinUebernahme(bool uebernehmen) { dinUebernahme_ = uebernehmen; }
  /// Has the concept recalculated when it does not report itself active.
  static void pruefeDinSystem();
  /// Offers to switch the concept to supply-and-extract systems; a no ends the takeover.
  void frageDinSystemwechsel();

  /// Whether any distributor has a throttle setting to print.
  static bool hatVerteilerDrosselnImErweitertenBereich();

 private:
  void pruefeKonzept();
  void uebernehmeKonzeptZone();
  void macheAuslegungRueckgaengig();
  /// What the recalculation would delete of a file that was just read is deleted here, and said.
  static void entferneVerwaisteElementeDerDatei();

  Zonenebene zonenebene_ = Zonenebene::Projekt;
  std::string datensatzName_;
  int abgleichmethode_ = 1;
  bool dinUebernahme_ = true;
  bool zoneAus_ = false;
  bool zeigeFehlerImPlan_ = true;
  bool datenVorhanden_ = true;
};

bool istPlanVersion2();

}  // namespace ravo
