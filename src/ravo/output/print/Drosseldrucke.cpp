#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/Berichte.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/output/print/Druckliste.h"
#include "ravo/output/print/Druckrahmen.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

std::string getPositionText(int position) { return formatText(tr("%02d:"), position); }

std::string getDrosseltext(const CLDrosselelement& drossel) { return getArtikelText(drossel.getArtikel()); }

std::string einzeilig(std::string_view text) { return replaceAll(text, "\r\n", "; "); }

CDataTree& neueZeile(CDataTree& zeilen, std::string text) {
  return zeilen.AddChild().AddValue("VENTILART", std::move(text));
}

CDataTree& neueZeile(CDataTree& zeilen, std::string text, const CLDrosselelement& drossel) {
  return neueZeile(zeilen, std::move(text)).AddValue("VENTILSTELLUNG", drossel.getStellungText());
}

// Terminals.

void fuelleDurchlass(const CLDurchlass& durchlass, int position, CDataTree& zeilen) {
  for (const auto& drossel : durchlass.eigenTeil().drosseln) {
    if (!drossel->istAktiv()) continue;
    const std::string artikel = getDrosseltext(*drossel);
    if (zeilen.children().empty()) {
      neueZeile(zeilen, einzeilig(formatText(tr("%-4s%s"), getPositionText(position), artikel)), *drossel)
          .AddValue("NUMMER", getNummerText(durchlass));
    } else {
      neueZeile(zeilen, einzeilig(formatText(tr("%-6s%s%s"), "", tr("Am Auslass einzusetzen:"), artikel)),
                *drossel);
    }
  }
  for (const auto& drossel : durchlass.kanalTeil().drosseln) {
    if (!drossel->istAktiv()) continue;
    neueZeile(zeilen, "      " + tr("Am Verteiler einzusetzen:") + ' ' + getDrosseltext(*drossel), *drossel);
  }
}

void fuelleDrosselzeilenDurchlaesse(const CProElement& zone, CDataTree& seite, Seite luftseite) {
  for (const CProElement& raum : zone.descendants(ProType::Room)) {
    const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
    if (!daten || daten->getRaumart() != (luftseite == Seite::Zuluft ? Raumart::Zuluft : Raumart::Abluft))
      continue;
    const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(&raum);
    if (durchlaesse.empty()) continue;

    CDataTree& raumknoten = seite.AddChild().AddValue("ORT", raum.getName());
    int position = 0;
    for (const CLDurchlass* durchlass : durchlaesse)
      fuelleDurchlass(*durchlass, ++position, raumknoten.AddChild());
  }
}

// Distributors.

std::string getModultext(CLVerteiler& verteiler) {
  const Artikellisten listen = verteiler.ermittleArtikel();
  for (const CRAVOArtikel& artikel : listen.eigen) {
    if (istArtikelInKlasse(artikel.handle, Klasse::Verteiler))
      return getArtikelText(getEchterArtikel(artikel.handle));
  }
  return {};
}

std::string getVerteilertitel(CLVerteiler& verteiler, const CProElement& ort) {
  const std::string modul = getModultext(verteiler);
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(projektKatalog(), verteiler.getVerteilersetId());
  const double anzahl = inhalt ? verteiler.getAnzahlModule(inhalt) : 0.0;
  const bool imGebaeude = ort.getType() == ProType::Project;
  if (modul.empty() || anzahl == 0.0) {
    return imGebaeude ? tr("Verteiler: Gebäude") : formatText(tr("Verteiler: %s"), ort.getName());
  }
  return imGebaeude ? formatText(tr("Verteiler: Gebäude (%.0f x %s)"), anzahl, modul)
                    : formatText(tr("Verteiler: %s  (%.0f x %s)"), ort.getName(), anzahl, modul);
}

/// Names the elements whose strands the throttle acts on.
void fuelleDrosselwegzeile(const CLDrosselelement& drossel, CDataTree& zeilen, std::string_view position) {
  std::vector<std::string> namen;
  for (const CProElement* element : drossel.getElemente()) namen.push_back(element->getName());
  const std::string weg = join(namen, tr(" und "));
  if (!weg.empty()) neueZeile(zeilen, formatText(tr("%-4s%s"), position, weg));
}

void fuelleAusgangsdrossel(const CLDrosselelement& eintrag, CDataTree& zeilen, std::string_view position) {
  // The twin in a double run is set like its source.
  const CLDrosselelement* drossel = eintrag.geklont ? eintrag.quelle : &eintrag;
  if (drossel && drossel->istAktiv()) {
    fuelleDrosselwegzeile(*drossel, zeilen, position);
    neueZeile(zeilen, einzeilig(formatText(tr("%-6s%s"), "", getDrosseltext(*drossel))), *drossel);
  } else {
    fuelleDrosselwegzeile(eintrag, zeilen, position);
    neueZeile(zeilen, formatText(tr("%-6s%s"), "", tr("Keine Drossel einsetzen")));
  }
}

/// The throttles of the feed have no position of their own; they take the last one formed on their side.
void fuelleVerteiler(const CLVerteiler& verteiler, CDataTree& zeilen, std::string& letztePosition) {
  const Drosselliste& ausgaenge = verteiler.eigenTeil().drosseln;
  const Drosselliste& zuleitung = verteiler.kanalTeil().drosseln;
  if (zaehleMarkierte(ausgaenge) > 0) {
    int position = 0;
    for (const auto& drossel : ausgaenge) {
      letztePosition = getPositionText(++position);
      fuelleAusgangsdrossel(*drossel, zeilen, letztePosition);
    }
  }
  if (zaehleMarkierte(zuleitung) > 0) {
    for (const auto& drossel : zuleitung) {
      neueZeile(zeilen, getDrosseltext(*drossel), *drossel);
      fuelleDrosselwegzeile(*drossel, zeilen, letztePosition);
    }
  }
  if (zeilen.children().empty()) neueZeile(zeilen, tr("Keine Einstellungen notwendig"));
}

void fuelleDrosselzeilenVerteiler(const CProElement& zone, CDataTree& seite, Seite luftseite) {
  const CLZentralgeraet* geraet = getZentralgeraetDerZone(&zone);
  const CLAusgang* ausgang = geraet ? geraet->getAusgang(luftseite) : nullptr;
  if (!ausgang) return;

  std::string letztePosition;
  for (CLVerteiler& verteiler : ausgang->descendants<CLVerteiler>()) {
    const CProElement* ort = rkGetElementById(verteiler.getOrtId());
    if (!ort) continue;
    CDataTree& knoten = seite.AddChild();
    knoten.AddValue("ORT", getVerteilertitel(verteiler, *ort)).AddValue("NUMMER", getNummerText(verteiler));
    fuelleVerteiler(verteiler, knoten.AddChild(), letztePosition);
  }
}

CDataTree& neueZone(const CProElement& zone, CDataTree& oben) {
  warneVorDruckBeiFehlern(&zone);
  return oben.AddChild().AddValue("NUTZUNGSEINHEIT", getZonentitel(zone));
}

}  // namespace

bool druckeDrosseleinstellungenDurchlaesse(PrintRequest anfrage, CPrintEngine* engine) {
  static Druckrahmen rahmen;
  return rahmen.drucke(anfrage, engine, "DrosseleinstellungenDurchlaesse.prx", [](CDataTree& oben) {
    return fuelleZonen([&](const CProElement& zone) {
      CDataTree& knoten = neueZone(zone, oben);
      if (std::string text = getDruckverlustZusammenfassung(&zone); !text.empty()) {
        knoten.AddValue("LUEFTUNGSGERAET", std::move(text));
      }
      if (std::string text = getDruckverlustFehlertext(&zone); !text.empty()) {
        knoten.AddValue("LUEFTUNGSGERAETFEHLER", std::move(text));
      }
      for (const Seite luftseite : kBeideSeiten)
        fuelleDrosselzeilenDurchlaesse(zone, neueSeite(knoten, luftseite), luftseite);
    });
  });
}

bool druckeDrosseleinstellungenVerteiler(PrintRequest anfrage, CPrintEngine* engine) {
  static Druckrahmen rahmen;
  if (!getGlobalSettings() || !CRAVOGlobalSettingsElex::hatVerteilerDrosselnImErweitertenBereich())
    return false;
  return rahmen.drucke(anfrage, engine, "DrosseleinstellungenVerteiler.prx", [](CDataTree& oben) {
    return fuelleZonen([&](const CProElement& zone) {
      CDataTree& knoten = neueZone(zone, oben);
      for (const Seite luftseite : kBeideSeiten)
        fuelleDrosselzeilenVerteiler(zone, neueSeite(knoten, luftseite), luftseite);
    });
  });
}

}  // namespace ravo
