/*
 * Turns article handles, quantities and choices into record fields and back. Articles are stored
 * as text keys and looked up again on reading. Maps are stored as a count followed by pairs, so
 * writer and reader must keep the same field order.
 */
#include "ravo/settings/Datensatzfelder.h"

#include <algorithm>
#include <cmath>

#include "ravo/module/CRavoApp.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

// With a catalog chosen, the key follows its name and a backslash; a manual entry has an empty
// key.
std::string artikelAlsText(ArtikelHandle artikel) {
  const std::string key = artikel == kManuell ? std::string() : MatGetArtikelKey(artikel);
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  return global && global->getKatalog() != 0 ? global->getKatalogName() + '\\' + key : key;
}

ArtikelHandle artikelAusText(std::string_view text) {
  if (text.empty()) return 0;
  ravoApp().ladeKataloge(false);
  return MatGetArtikelHandle(text);
}

// A record with a number that is not finite would make the whole file unreadable.
void DatensatzSchreiber::feld(double wert) { satz_.setSubString(std::isfinite(wert) ? wert : 0.0); }

// Finiteness is tested first because std::clamp lets NaN through. With a limit of 100, -5 becomes
// 0 and 130 becomes 100.
void DatensatzSchreiber::nichtNegativ(double wert, double grenze) {
  feld(std::isfinite(wert) ? std::clamp(wert, 0.0, grenze) : 0.0);
}

void DatensatzSchreiber::begrenzt(double wert, double grenze) {
  feld(std::isfinite(wert) ? std::clamp(wert, -grenze, grenze) : 0.0);
}

void DatensatzSchreiber::mengen(const MengenMap& mengen, double grenze) {
  feld(static_cast<int>(mengen.size()));
  for (const auto& [eintrag, menge] : mengen) {
    artikel(eintrag);
    begrenzt(menge, grenze);
  }
}

void DatensatzSchreiber::auswahl(const AuswahlMap& auswahl) {
  feld(static_cast<int>(auswahl.size()));
  for (const auto& [gruppe, eintrag] : auswahl) {
    feld(gruppe);
    artikel(eintrag);
  }
}

void DatensatzLeser::artikel(ArtikelHandle& artikel) {
  if (std::string text; satz_.getSubString(text)) artikel = artikelAusText(text);
}

void DatensatzLeser::mengen(MengenMap& mengen, double grenze) {
  mengen.clear();
  for (std::size_t rest = anzahl(2); rest > 0; --rest) {
    ArtikelHandle eintrag = 0;
    artikel(eintrag);
    // If two entries resolve to the same handle, they share one place in the map.
    begrenzt(mengen[eintrag], grenze);
  }
}

void DatensatzLeser::auswahl(AuswahlMap& auswahl) {
  auswahl.clear();
  for (std::size_t rest = anzahl(2); rest > 0; --rest) {
    int gruppe = 0;
    feld(gruppe);
    artikel(auswahl[gruppe]);
  }
}

// Checks the count against the fields left before any loop trusts it. With 7 fields left and 2 per
// entry, 3 passes and 4 is rejected; the returned 0 then skips the loop.
std::size_t DatensatzLeser::anzahl(std::size_t felderJeEintrag) {
  int anzahl = 0;
  feld(anzahl);
  if (anzahl < 0 || static_cast<std::size_t>(anzahl) > satz_.remaining() / felderJeEintrag) {
    satz_.reject("Die Anzahl passt nicht zum Rest des Datensatzes");
    return 0;
  }
  return static_cast<std::size_t>(anzahl);
}

}  // namespace ravo
