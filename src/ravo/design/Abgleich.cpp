#include "ravo/design/Abgleich.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/Messages.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/DruckverlustCsv.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

/// The values by which a catalog chooses its method. Any other leaves the throttles open.
enum class Abgleichmethode { DurchlaesseZuerst = 1, VerteilerZuerst = 2, VentileZuerst = 3 };

/// The balancing of one side. Each method is a fixed sequence of stages, each stage one pass over its
/// elements; how far a throttle is turned is the element's business.
class Seitenabgleich {
 public:
  Seitenabgleich(Zone& zone, const CLAusgang& ausgang, bool csv)
      : zone_(zone), ausgang_(ausgang), csv_(csv) {}

  void abgleichModus1() {
    // With several levels of distributors, these must take their share before the terminals take it all.
    if (zone_.ermittleUnterverteilung() || zone_.istSetVerfuegbar()) return abgleichModus2();

    abgleichDurchlaesse(/*nurVentil=*/false);
    schreibeStufe("Abgleich_Stufe1_DurchlaesseUndVordrosseln_%s.csv");
    abgleichVerteiler();
    schreibeStufe("Abgleich_Stufe2_Verteiler_%s.csv");
    abgleichDurchlaesse(/*nurVentil=*/true);
    schreibeStufe("Abgleich_Stufe3_DurchlaesseUndVordrosseln_%s.csv");
  }

  void abgleichModus2() {
    abgleichVerteiler();
    schreibeStufe("Abgleich_Stufe1_Verteiler_%s.csv");
    abgleichDurchlaesse(/*nurVentil=*/false);
    schreibeStufe("Abgleich_Stufe2_DurchlaesseUndVordrosseln_%s.csv");
    abgleichDurchlaesse(/*nurVentil=*/true);
    schreibeStufe("Abgleich_Stufe3_Durchlaesse_%s.csv");
  }

  void abgleichModus3() {
    constexpr std::string_view kVentilstufe = "Abgleich_Stufe1_Durchlaesse_%s.csv";
    const bool dezentral = zone_.hatDezentraleVerteiler(ausgang_.getSeite());

    abgleichDurchlaesseDezentral(Drosselwahl::Ventil);
    schreibeStufe(kVentilstufe);
    abgleichVerteilerRekursiv(dezentral);
    schreibeStufe("Abgleich_Stufe2_Verteiler_%s.csv");
    abgleichDurchlaesseDezentral(Drosselwahl::Ventil);
    schreibeStufe(kVentilstufe);
    abgleichDurchlaesseDezentral(Drosselwahl::Vordrosseln);
    schreibeStufe("Abgleich_Stufe3_Vordrosseln_%s.csv");
    abgleichDurchlaesseDezentral(Drosselwahl::Restabgleich);
    schreibeStufe("Abgleich_Stufe4_Durchlaesse_%s.csv");
    if (!dezentral) return;

    abgleichVerteilerDezentral();
    schreibeStufe("Abgleich_Stufe5_Durchlaesse_dezentral_%s.csv");
    abgleichVerteilerRekursiv(/*dezentral=*/false);
    schreibeStufe("Abgleich_Stufe6_Verteiler_dezentral_%s.csv");
  }

 private:
  void abgleichDurchlaesse(bool nurVentil) {
    for (CLDurchlass& durchlass : ausgang_.descendants<CLDurchlass>()) {
      if (durchlass.hatRaum()) durchlass.abgleichDrosseln1(nurVentil);
    }
    rechneNach();
  }

  /// Only the terminals whose valve is not settled yet.
  void abgleichDurchlaesseDezentral(Drosselwahl wahl) {
    for (CLDurchlass& durchlass : ausgang_.descendants<CLDurchlass>()) {
      if (durchlass.hatRaum() && !durchlass.istDurchlassDrosselAktiv()) durchlass.abgleichDrosseln2(wahl);
    }
    rechneNach();
  }

  void abgleichVerteiler() {
    gleicheVerteilerAb([](CLVerteiler& verteiler, bool nurZuleitung) {
      verteiler.verteileDurchlassDruckverlust(nurZuleitung);
    });
  }

  void abgleichVerteilerRekursiv(bool dezentral) {
    gleicheVerteilerAb([dezentral](CLVerteiler& verteiler, bool nurZuleitung) {
      verteiler.verteileDruckverlustRekursiv(nurZuleitung
                                                 ? CLVerteiler::Abgleichschritt{.nurZuleitung = true}
                                                 : CLVerteiler::Abgleichschritt{.dezentral = dezentral});
    });
  }

  /// The central distributors, then the ducts that leave them. Those that leave a distributor at a T-piece
  /// take no part. `schritt` sets a distributor's throttles; for a sub-distributor only those of its feed.
  void gleicheVerteilerAb(auto schritt) {
    const auto gleicheKinderAb = [&](const CProElement& eltern, bool nurZuleitung) {
      for (CLVerteiler& verteiler : eltern.children<CLVerteiler>()) {
        schritt(verteiler, nurZuleitung);
        rechneNach();
      }
    };
    gleicheKinderAb(ausgang_, false);
    for (const CLTStueck& tstueck : ausgang_.children<CLTStueck>()) gleicheKinderAb(tstueck, false);

    for (const CLVerteiler& verteiler : ausgang_.children<CLVerteiler>()) {
      gleicheKinderAb(verteiler, true);
      for (CLDurchlass& durchlass : verteiler.children<CLDurchlass>()) {
        durchlass.stelleDrosselnEin();
        rechneNach();
      }
    }
  }

  void abgleichVerteilerDezentral() {
    for (CLVerteiler& verteiler : ausgang_.children<CLVerteiler>()) {
      verteiler.sammleDrosselnDurchlaesse();
      rechneNach();
    }
  }

  /// Lets the next element see what the last one has done.
  void rechneNach() {
    zone_.berechneStrangdruckverluste(kNachAbgleich);
    zone_.aktualisiereDruckdifferenzen(ausgang_.getSeite());
  }

  void schreibeStufe(std::string_view dateiname) const {
    if (csv_) schreibeDruckverlustCsv(ausgang_, formatText(dateiname, getSeitenname(ausgang_.getSeite())));
  }

  Zone& zone_;
  const CLAusgang& ausgang_;
  bool csv_;
};

std::string getRestdruckText(const CLDurchlass& durchlass, std::optional<double> reserve) {
  if (!reserve) {
    return formatText(
        tr("Am Strang des Durchlasses %s (%s) sind keine einstellbaren Bauteile im Durchlass "
           "verbaut,\r\n  mit denen man den Restdruckverlust von %.2f Pa nachregulieren könnte."),
        durchlass.getName(), tr(getSeitenname(durchlass.getSeite())), durchlass.getDruckdifferenz());
  }
  return formatText(
      tr("Am Strang des Durchlasses %s kann der Restdruckverlust von %.2f Pa\r\n  nicht mit dem "
         "eingebauten einstellbaren Bauteil nachreguliert werden,\r\n  da nur noch %.2f Pa "
         "Differenzdruck aufgebaut werden können."),
      durchlass.getName(), durchlass.getDruckdifferenz(), *reserve);
}

/// Gives every terminal that cannot absorb its residual difference an error. False when there is any.
bool pruefeRestdruecke(const CLZentralgeraet& geraet) {
  bool ausfuehrbar = true;
  for (CLDurchlass& durchlass : geraet.descendants<CLDurchlass>()) {
    const CLDurchlass::Drosselbereich bereich = durchlass.pruefeDrosselBereich();
    if (bereich.reicht) continue;
    if (ausfuehrbar) {
      rkAddFehler(nullptr, kModulId,
                  tr("Das Lüftungssystem ist nicht ausführbar!\r\nBei folgenden Durchlässen können die "
                     "Strangdruckverluste nicht nachreguliert werden:"));
    }
    ausfuehrbar = false;
    durchlass.meldeFehler(getRestdruckText(durchlass, bereich.reserve));
  }
  return ausfuehrbar;
}

double maxStrangOhneDrosseln(const CLVerteiler& verteiler) {
  double maximum = 0.0;
  for (const CLDurchlass& durchlass : verteiler.descendants<CLDurchlass>()) {
    maximum = std::max(maximum, durchlass.getStrangdruckverlustOhneDrosseln());
  }
  return maximum;
}

/// Whether the worst strand of a row of distributors leaves the first of them. Only a central distributor
/// sets the limit; the first of a row at an outlet always is one, since none precedes it.
bool pruefeMaxStrangSeite(const CLAusgang* ausgang) {
  const CLVerteiler* erster = ausgang ? ausgang->firstChild<CLVerteiler>() : nullptr;
  if (!erster) return true;
  const double grenze = erster->istZentralverteiler() ? maxStrangOhneDrosseln(*erster) : 0.0;
  for (const CLVerteiler* verteiler = erster->getNaechsterVerteiler(); verteiler;
       verteiler = verteiler->getNaechsterVerteiler()) {
    if (maxStrangOhneDrosseln(*verteiler) > grenze) return false;
  }
  return true;
}

}  // namespace

void abgleichen(Zone& zone, Seite seite, bool csv) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  const CLAusgang* ausgang = ausgangDerZone(zone, seite);
  if (!global || !ausgang) return;

  Seitenabgleich abgleich(zone, *ausgang, csv);
  switch (static_cast<Abgleichmethode>(global->getAbgleichmethode())) {
    case Abgleichmethode::DurchlaesseZuerst: return abgleich.abgleichModus1();
    case Abgleichmethode::VerteilerZuerst: return abgleich.abgleichModus2();
    case Abgleichmethode::VentileZuerst: return abgleich.abgleichModus3();
  }
}

void pruefeAbgleich(Zone& zone) {
  const CLZentralgeraet* geraet = zone.getZentralgeraet();
  if (!geraet) return;
  CProElement* zonenelement = zone.getOwner();
  if (!pruefeRestdruecke(*geraet)) zonenelement->setErrorCount(zonenelement->getErrorCount() + 1);
  if (!zone.istSetVerfuegbar()) return;

  if (!pruefeMaxStrangSeite(geraet->getAusgang(Seite::Zuluft))) {
    rkAddWarnung(zonenelement, kModulId,
                 tr("Das Lüftungssystem muss zuluftseitig überarbeitet werden!\r\nDer maximale "
                    "Strangdruckverlust liegt nicht am untersten Zentralverteiler an!"));
  }
  if (!pruefeMaxStrangSeite(geraet->getAusgang(Seite::Abluft))) {
    rkAddWarnung(zonenelement, kModulId,
                 tr("Das Lüftungssystem muss abluftseitig überarbeitet werden!\r\nDer maximale "
                    "Strangdruckverlust liegt nicht am untersten Zentralverteiler an!"));
  }
}

}  // namespace ravo
