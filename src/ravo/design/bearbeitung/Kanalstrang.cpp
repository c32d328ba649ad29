/*
 * Puts one interface over the duct runs of quite different elements. `erzeugeKanalstrang` picks a
 * subclass by the type of the element, and the public functions of the base class work through
 * virtual functions that the subclass answers. The subclasses store no lengths or quantities: each
 * call reads from the element or, for a central unit, from its zone's settings, and each write
 * goes straight there.
 */
#include "ravo/design/bearbeitung/Kanalstrang.h"

#include "platform/host/CProjekt.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Shared by the elements whose `kanalTeil()` holds the entered quantities. The central unit stays
// outside, since its quantities lie with the zone.
template <class Element>
class Elementstrang : public Kanalstrang {
 public:
  explicit Elementstrang(Element& element) : element_(element) {}

 protected:
  Element& element_;

 private:
  CRAVOArtikelliste ermittleArtikel() override { return element_.ermittleArtikel().kanal; }
  MengenMap* getMengen() override { return &element_.kanalTeil().mengen; }
};

class Durchlassstrang : public Elementstrang<CLDurchlass> {
  using Elementstrang::Elementstrang;

  CRAVOArtikelliste ermittleArtikel() override {
    return element_.ermittleArtikel(/*mitKanallaenge=*/false).kanal;
  }
  ArtikelHandle getKanalArtikel(int port) override { return element_.getPortArtikel(port); }
  double getLaenge(int port) override { return element_.getPortLaenge(port); }
  double getGesamtlaenge() override { return element_.getKanallaenge(); }
  bool kannZweiKanaeleHaben() const override { return true; }
  bool istDoppelt() const override { return element_.getAnzahl() == 2; }
  void schreibeLaenge(int port, double laenge) override {
    element_.setPortLaenge(port, laenge);
    // Marks the lengths as the terminal's own, as entering a duct quantity in its list does too.
    element_.setHatPortLaengen(true);
  }
};

class Verteilerstrang : public Elementstrang<CLVerteiler> {
  using Elementstrang::Elementstrang;

  ArtikelHandle getKanalArtikel(int port) override { return element_.getZuleitungsartikel(port); }
  double getLaenge(int port) override { return element_.getZuleitungslaengeAnPosition(port); }
  double getGesamtlaenge() override { return element_.getKanalMenge(); }
  bool kannZweiKanaeleHaben() const override { return true; }
  // Counts the ducts that feed the distributor, not those that leave it.
  bool istDoppelt() const override { return element_.getAnzahlZuleitungen() == 2; }
  void schreibeLaenge(int port, double laenge) override {
    element_.setZuleitungslaengeAnPosition(port, laenge);
  }
};

/// The run of a T-piece or an outdoor/exhaust-air component, which is a single duct.
template <class Element, void (Element::*kSetzeLaenge)(double)>
class Einzelstrang : public Elementstrang<Element> {
  using Elementstrang<Element>::Elementstrang;
  using Elementstrang<Element>::element_;

  // Port 2 gives 0, for which `getMindestlaenge` returns nothing. Port 1 gives the real article,
  // because that function compares real articles.
  ArtikelHandle getKanalArtikel(int port) override {
    return port == 1 ? getEchterArtikel(element_.getKanalArtikel()) : 0;
  }
  double getLaenge(int port) override { return port == 1 ? element_.getKanalMenge() : 0.0; }
  void schreibeLaenge(int port, double laenge) override {
    // The setter is a template argument because the two element types name theirs differently.
    if (port == 1) (element_.*kSetzeLaenge)(laenge);
  }
};

/// A leg of a central unit; the zone's settings hold its quantities.
class Geraetestrang : public Kanalstrang {
 public:
  Geraetestrang(CLZentralgeraet& geraet, CRAVOZentralgeraetSettingsElex& zone, Seite seite)
      : geraet_(geraet), zone_(zone), seite_(seite) {}

 private:
  CRAVOArtikelliste ermittleArtikel() override {
    Geraetelisten listen = geraet_.ermittleArtikel();
    // Supply stands for the outdoor-air leg, extract for the exhaust-air leg. The list is moved
    // out of the local result, which ends here.
    return std::move(seite_ == Seite::Zuluft ? listen.aussenluft : listen.fortluft);
  }
  ArtikelHandle getKanalArtikel(int port) override {
    return port == 1 ? getEchterArtikel(geraet_.getKanalArtikel(seite_)) : 0;
  }
  double getLaenge(int port) override { return port == 1 ? zone_.getKanalMenge(seite_) : 0.0; }
  void schreibeLaenge(int port, double laenge) override {
    if (port == 1) zone_.setzeKanalMenge(seite_, laenge);
  }
  MengenMap* getMengen() override {
    // Must pair sides and legs as `ermittleArtikel` does, or a quantity would be entered for the
    // other leg.
    return &zone_.mengen(seite_ == Seite::Zuluft ? Geraeteteil::Aussenluft : Geraeteteil::Fortluft);
  }

  CLZentralgeraet& geraet_;
  CRAVOZentralgeraetSettingsElex& zone_;
  Seite seite_;
};

}  // namespace

// Tells three cases apart. A port without a duct article, or a run without parts, gives nothing; a
// duct found in the list gives its least quantity, say 0.5; a duct that the list lacks gives 0.0,
// so a length may be entered without a lower limit.
std::optional<double> Kanalstrang::getMindestlaenge(int port) {
  const CRAVOArtikelliste liste = ermittleArtikel();
  const ArtikelHandle artikel = getKanalArtikel(port);
  if (artikel == 0 || liste.empty()) return std::nullopt;
  // `sammleKanaele` gives pointers, so the list is held in a local while they are used. The list
  // may hold variants, hence the comparison by real article.
  for (const CRAVOArtikel* kanal : sammleKanaele(liste)) {
    if (getEchterArtikel(kanal->handle) == artikel) return kanal->minMenge;
  }
  return 0.0;
}

double Kanalstrang::getMenge(const CRAVOArtikel& artikel) {
  const MengenMap* mengen = getMengen();
  // Without a map of entries, the quantity from the list counts.
  return mengen ? artikel.mengeIn(*mengen) : artikel.menge;
}

void Kanalstrang::setzeLaenge(int port, double laenge) {
  // The subclass decides whether the port takes a length; the project is marked in either case.
  schreibeLaenge(port, laenge);
  rkSetModified();
}

void Kanalstrang::setzeMenge(ArtikelHandle artikel, double menge) {
  MengenMap* mengen = getMengen();
  // Leaves before the mark, so a run without a map and an article 0 change nothing.
  if (!mengen || artikel == 0) return;
  (*mengen)[artikel] = menge;
  rkSetModified();
}

// `seite` matters for a central unit alone. An unmatched element, or a unit without zone settings,
// ends at the base class, whose empty answers spare the caller a test for null.
std::unique_ptr<Kanalstrang> erzeugeKanalstrang(Strangkennung strang) {
  CProElement* element = rkGetElementById(strang.element);
  if (auto* durchlass = elementCast<CLDurchlass>(element))
    return std::make_unique<Durchlassstrang>(*durchlass);
  if (auto* verteiler = elementCast<CLVerteiler>(element))
    return std::make_unique<Verteilerstrang>(*verteiler);
  if (auto* tStueck = elementCast<CLTStueck>(element)) {
    return std::make_unique<Einzelstrang<CLTStueck, &CLTStueck::setzeKanallaenge>>(*tStueck);
  }
  if (auto* bauteil = elementCast<CLAULFOLBauteil>(element)) {
    return std::make_unique<Einzelstrang<CLAULFOLBauteil, &CLAULFOLBauteil::setKanalMenge>>(*bauteil);
  }
  auto* geraet = elementCast<CLZentralgeraet>(element);
  // The settings are held by reference next to the unit, so the run must not outlive either.
  if (CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(geraet, Uebernahme::Ausfuehren)) {
    return std::make_unique<Geraetestrang>(*geraet, *zone, strang.seite);
  }
  return std::make_unique<Kanalstrang>();
}

}  // namespace ravo
