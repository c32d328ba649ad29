/*
 * Builds the context menus as text in the host's menu notation, shows them and runs the command
 * whose identifier comes back. The table kBefehle joins an identifier to its availability test and
 * its function; the same table greys the items and dispatches the choice. What is not in the table
 * is passed on to Raumauswahl, which turns it into a room or into null. The menu for creating
 * rooms one after another has its own text and branches, but ends in the same fallback.
 */
#include "ravo/ui/menus/Kontextmenue.h"

#include <string>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/ui/CDynContextMenu.h"
#include "ravo/design/Raumartwechsel.h"
#include "ravo/design/bearbeitung/Gebaeudeteile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/ui/menus/Durchlassbefehle.h"
#include "ravo/ui/menus/Einfuegen.h"
#include "ravo/ui/menus/Raumauswahl.h"

namespace ravo {
namespace {

constexpr std::string_view kNeuesGeschoss = "Neues_Geschoss";
constexpr std::string_view kNeueWohnung = "Neue_Wohnung";
constexpr std::string_view kRaumdialog = "Raumdialog";

/// The source text with the translator's note on the word for a dwelling.
std::string mitWohnungshinweis(std::string_view text) {
  // The note between the @ signs stays in front of the text when tr() is given it, so it belongs
  // to the text that is looked up.
  return "@Wohnung oder alternativer, vom Anwender einstellbarer Begriff für wohnungsähnliche Bereiche in "
         "Nichtwohnungsgebäuden@" +
         std::string(text);
}

// When a command is available.

bool immer(const Menuekontext& /*kontext*/) { return true; }
bool nichtNurErstellen(const Menuekontext& kontext) { return kontext.umfang != Menueumfang::NurErstellen; }
bool hatAuswahl(const Menuekontext& kontext) { return kontext.auswahl != nullptr; }
// Also true for a terminal, through its room. The room commands are therefore available on a
// terminal and act on the room that holds it.
bool hatRaum(const Menuekontext& kontext) { return getRaumVon(kontext.auswahl) != nullptr; }

template <enProType Typ>
bool ist(const Menuekontext& kontext) {
  return kontext.auswahl && kontext.auswahl->getType() == Typ;
}

// einfuegen() dereferences the clipboard and its element without a test and relies on this one.
// The element is looked up by its id again, so a part deleted since it was copied greys the item.
bool kannEinfuegen(const Menuekontext& kontext) {
  return kontext.auswahl && kontext.zwischenablage && kontext.zwischenablage->element();
}

// The commands. Each gives what zeigeKontextmenue() reports.

/// The selected building part; a terminal stands for its room.
CProElement& getGebaeudeteil(const Menuekontext& kontext) {
  CProElement* raum = getRaumVon(kontext.auswahl);
  return raum ? *raum : *kontext.auswahl;
}

CProElement* neuesGeschoss(const Menuekontext& kontext) {
  CProElement& geschoss = erzeugeGeschoss(*kontext.seitenelement);
  rkSelectElement(geschoss);
  return &geschoss;
}

// Selects the dwelling if one was made, but gives null either way, because only new floors and
// rooms and pasted parts are reported.
CProElement* neueWohnung(const Menuekontext& kontext) {
  if (CProElement* wohnung = erzeugeWohnung(*kontext.seitenelement)) rkSelectElement(*wohnung);
  return nullptr;
}

// With a terminal selected this deletes the whole room; the terminal alone goes through
// durchlassLoeschen(). The question is handed over with its placeholders still unfilled.
CProElement* teilLoeschen(const Menuekontext& kontext) {
  loescheGebaeudeteil(getGebaeudeteil(kontext),
                      mitWohnungshinweis("Möchten Sie 1!%s 2!%s wirklich löschen?"));
  return nullptr;
}

CProElement* raumAendern(const Menuekontext& kontext) {
  passeDurchlaesseAnRaumartAn(getGebaeudeteil(kontext));
  rkGetAktProjekt()->UpdateViews();
  return nullptr;
}

// The concept is tested on the selection itself, while the new terminal goes into the room: on a
// selected terminal it becomes a further one in the same room.
CProElement* durchlassErstellen(const Menuekontext& kontext) {
  if (pruefeKonzeptFuerDurchlass(*kontext.auswahl)) ergaenzeDurchlass(getGebaeudeteil(kontext));
  return nullptr;
}

CProElement* durchlassLoeschen(const Menuekontext& kontext) {
  if (askYesNo(
          formatText(tr("Möchten Sie den Durchlass %s wirklich löschen?"), kontext.auswahl->getName()))) {
    loescheDurchlass(*elementCast<CLDurchlass>(kontext.auswahl));
  }
  return nullptr;
}

CProElement* durchlassmaterial(const Menuekontext& kontext) {
  zeigeDurchlassmaterial(*elementCast<CLDurchlass>(kontext.auswahl));
  return nullptr;
}

// Notes only the id and whether the part was cut; the building stays unchanged until einfuegen().
// The clipboard pointer is used untested, so a context whose menu shows copy and cut must carry
// one.
template <bool Ausschneiden>
CProElement* merken(const Menuekontext& kontext) {
  *kontext.zwischenablage = {.id = getGebaeudeteil(kontext).getId(), .ausgeschnitten = Ausschneiden};
  return nullptr;
}

// The clipboard is left as it is, so the same part can be pasted repeatedly: a copied one adds a
// copy each time, a cut one moves on from where it then stands.
CProElement* einfuegen(const Menuekontext& kontext) {
  CProElement& quelle = *kontext.zwischenablage->element();
  CProElement& ziel = getGebaeudeteil(kontext);
  return kontext.zwischenablage->ausgeschnitten ? fuegeElementVerschobenEin(quelle, ziel, kontext.position)
                                                : fuegeElementKopieEin(quelle, ziel, kontext.position);
}

// One row per fixed command. The functions rely on their row's test: those for a terminal
// dereference the result of elementCast, which ist<Typ::Durchlass> has to vouch for.
struct Befehl {
  // Has to equal the identifier in the menu text, or the item is neither greyed nor found when
  // chosen.
  std::string_view kennung;
  bool (*verfuegbar)(const Menuekontext&);
  CProElement* (*ausfuehren)(const Menuekontext&);
};

constexpr Befehl kBefehle[] = {
    {kNeuesGeschoss, immer, neuesGeschoss},
    {"Geschoss_loeschen", ist<ProType::Floor>, teilLoeschen},
    {kNeueWohnung, nichtNurErstellen, neueWohnung},
    {"Wohnung_loeschen", ist<ProType::Dwelling>, teilLoeschen},
    {"Raum_loeschen", hatRaum, teilLoeschen},
    {"Raum_aendern", hatRaum, raumAendern},
    {"Durchlass_einfuegen", hatRaum, durchlassErstellen},
    {"Durchlass_loeschen", ist<Typ::Durchlass>, durchlassLoeschen},
    {"Durchlass_Material", ist<Typ::Durchlass>, durchlassmaterial},
    {"Element_kopieren", hatAuswahl, merken<false>},
    {"Element_ausschneiden", hatAuswahl, merken<true>},
    {"Element_einfuegen", kannEinfuegen, einfuegen},
};

std::string getGebaeudepunkte() {
  // The user can set this word, so it is escaped before it goes between the characters that
  // structure the menu text.
  const std::string wohnung = CDynContextMenu::escape(rkGetBezeichnungFuerWohnungOderAequivalent());
  std::string text = tr("<Neues_Geschoss|Neues_Geschoss|Geschoss erstellen (F5)>");
  text += tr("<Geschoss_loeschen|Geschoss_loeschen|Geschoss löschen (F6)>");
  text += CDynContextMenu::kSeparator;
  text += formatText(tr(mitWohnungshinweis("<Neue_Wohnung|Neue_Wohnung|%s erstellen (F5)>")), wohnung);
  text += formatText(tr(mitWohnungshinweis("<Wohnung_loeschen|Wohnung_loeschen|%s löschen (F6)>")), wohnung);
  text += CDynContextMenu::kSeparator;
  // The room items are nested inside the brackets of this entry and form its submenu. Raumauswahl
  // without a dwelling lists the templates without counts.
  text += formatText(tr("<Raum erstellen (F5)<%s>>"), Raumauswahl().getMenuetext());
  text += tr("<Raum_loeschen|Raum_loeschen|Raum löschen (F6)>");
  text += tr("<Raum_aendern|Raum_aendern|Raumeigenschaften Lüftungskonzept ändern...>");
  text += CDynContextMenu::kSeparator;
  return text;
}

CDynContextMenu baueKontextmenue(const Menuekontext& kontext) {
  const bool vollstaendig = kontext.umfang != Menueumfang::Durchlaesse;
  std::string text(CDynContextMenu::kPrefix);
  if (vollstaendig) text += getGebaeudepunkte();
  text += tr("<Durchlass_einfuegen|Durchlass_einfuegen|Durchlass erstellen>");
  text += tr("<Durchlass_loeschen|Durchlass_loeschen|Durchlass löschen (F6)>");
  text += tr("<Durchlass_Material|Durchlass_Material|Durchlassmaterial (F8)>");
  if (vollstaendig) {
    text += CDynContextMenu::kSeparator;
    text += tr("<Element_kopieren|Element_kopieren|Kopieren>");
    text += tr("<Element_ausschneiden|Element_ausschneiden|Ausschneiden>");
    text += tr("<Element_einfuegen|Element_einfuegen|Einfügen>");
  }
  text += CDynContextMenu::kSeparator;
  text += tr("<Abbrechen|Abbrechen|Abbrechen>");

  CDynContextMenu menue(text);
  // Runs over the whole table even for the short menu, so setMenuItemState() is also given
  // identifiers that this menu does not contain.
  for (const Befehl& befehl : kBefehle) {
    menue.setMenuItemState(befehl.kennung, {.greyed = !befehl.verfuegbar(kontext)});
  }
  return menue;
}

CDynContextMenu baueMenueNeu(const CProElement& eltern, bool raumdialogAnzeigen) {
  // For a floor with dwellings, the rooms are counted in the dwelling found first; otherwise in
  // the given parent itself.
  const CProElement* ersteWohnung = eltern.getNextChild(ProType::Dwelling);
  const Raumauswahl raeume(ersteWohnung ? *ersteWohnung : eltern);
  const auto punkt = [](std::string_view kennung, std::string_view titel) {
    return formatText("<%s|%s|%s>", kennung, kennung, CDynContextMenu::escape(titel));
  };
  std::string text(CDynContextMenu::kPrefix);
  text += punkt(kNeuesGeschoss, tr("Neues Geschoss"));
  text += punkt(kNeueWohnung, rkGetBezeichnungFuerNeueWohnungOderAequivalent());
  text += CDynContextMenu::kSeparator;
  text += punkt(kRaumdialog, tr("Raumdialog anzeigen"));
  text += CDynContextMenu::kSeparator;
  text += raeume.getMenuetext();
  text += CDynContextMenu::kSeparator;
  text += tr("<ENDE|ENDE|Fertig>");

  CDynContextMenu menue(text);
  menue.setMenuItemState(kRaumdialog, {.checked = raumdialogAnzeigen});
  raeume.markiereVorhandene(menue);
  return menue;
}

}  // namespace

// Looked up anew at each call, because a kept pointer would dangle once the element is deleted.
CProElement* Zwischenablage::element() const { return rkGetElementById(id); }

// Table commands are tried first. A room item is either a name such as Raum_Zuluft or the id of a
// template, and reaches Raumauswahl, as does Abbrechen, which names no room and so ends in null.
CProElement* zeigeKontextmenue(const Menuekontext& kontext) {
  if (!kontext.seitenelement) return nullptr;
  const std::string gewaehlt = baueKontextmenue(kontext).getCommandFromContextMenu(GetCursorPos());
  for (const Befehl& befehl : kBefehle) {
    if (befehl.kennung == gewaehlt) return befehl.ausfuehren(kontext);
  }
  return Raumauswahl::erzeuge(gewaehlt, *kontext.seitenelement, kontext.position, /*mitDialog=*/true);
}

CProElement* baueKontextmenueNeu(CProElement& eltern, int position, CPoint punkt, bool& raumdialogAnzeigen) {
  const std::string gewaehlt = baueMenueNeu(eltern, raumdialogAnzeigen).getCommandFromContextMenu(punkt);
  if (gewaehlt == kNeuesGeschoss) {
    // A new floor gets a dwelling at once, so that the next rooms have a parent. The floor is
    // selected, but the dwelling is returned.
    CProElement& wohnung = haengeWohnungAn(erzeugeGeschoss(eltern));
    rkSelectElement(*wohnung.getParent());
    return &wohnung;
  }
  if (gewaehlt == kNeueWohnung) {
    CProElement* wohnung = erzeugeWohnung(eltern);
    if (wohnung) rkSelectElement(*wohnung);
    return wohnung;
  }
  if (gewaehlt == kRaumdialog) {
    // This null does not mean that the user has finished; a caller can tell the two apart by the
    // changed flag.
    raumdialogAnzeigen = !raumdialogAnzeigen;
    return nullptr;
  }
  return Raumauswahl::erzeuge(gewaehlt, eltern, position, raumdialogAnzeigen);
}

}  // namespace ravo
