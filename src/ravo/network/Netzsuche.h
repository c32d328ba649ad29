#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"

// Walks and small edits that the network, the pages and the prints share.

namespace ravo {

class CLDurchlass;
class CRAVOArtikelliste;
class CRAVOZentralgeraetSettingsElex;

/// The building parts of the zone level; once there is a central unit, only those that have one.
std::vector<CProElement*> sammleLueftungszonen();
/// Appends, for each room below the element, its terminals or else the room itself.
void sammleDurchlaesseOderRaeume(const CProElement* element, std::vector<CProElement*>& liste);
/// The supply or the extract rooms of the element's zone.
std::vector<CProElement*> sammleRaeumeDerSeite(const CProElement* element, Seite seite);

bool hatTStuecke(const CProElement* element);
/// Whether several distributors hang directly at outlets, and there is no T-piece.
bool hatMehrereAusgangsverteiler(const CProElement* element);
/// The place, from 1, of a building part among those of its type in its zone; 0 without a central unit.
int getLaufendeNummer(const CProElement* element);
/// The settings of the first central unit whose name occurs in the text.
CRAVOZentralgeraetSettingsElex* getSettingsZuZentralgeraetName(std::string_view text);

struct KleinsterRaum {
  static constexpr double kKeinRaum = 99999.0;

  /// In m³/h; 0 without a central unit.
  double volumenstrom = 0.0;
  Seite seite = Seite::Zuluft;
};
/// The smallest room flow of the whole project, on the side on which the element's unit moves more air.
KleinsterRaum getKleinsterRaumvolumenstrom(const CProElement* element);

// A room's terminals.

/// Deletes their throttles and the losses that were listed with them.
void loescheDrosselnDerDurchlaesse(std::span<CLDurchlass* const> durchlaesse);
/// Lets each choose its article anew.
void aktualisiereDurchlaesse(CProElement* raum, std::span<CLDurchlass* const> durchlaesse);
/// The number after that in the name of the room's last terminal; -1 for null.
int getNaechsteDurchlassNummer(const CProElement* raum);
void benenneDurchlaesseDesRaumsUm(const CProElement* raum, std::string_view alt, std::string_view neu);

// Quantity maps.

/// Removes the article, and every pseudo-article that stands for the same real one.
void entferneArtikelAusMap(ArtikelHandle artikel, MengenMap& mengen);
bool enthaeltKeinenKanal(const MengenMap& mengen);
/// Gives a map without ducts those of the list, with the lengths that `quelle` has for their real articles.
void setzeKanalArtikel(const CRAVOArtikelliste& liste, MengenMap& mengen, const MengenMap& quelle);

// The numbers under which plan and prints show distributors and terminals.

/// Numbers each unit's elements from 1. Unless `neu` is set, numbers that were given before stand.
void nummeriereAlleNetzelemente(bool neu);
/// 0 for an element without a number.
int getElementNummer(const CProElement* element);
void leereElementNummern();

}  // namespace ravo
