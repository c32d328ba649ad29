/*
 * Runs the checks over the catalogs and turns their findings into one log. pruefeAlleKataloge
 * takes the installed files in turn; each is loaded, made the current catalog and passed on to
 * pruefeKatalogdaten, which works on whichever catalog is current. There the checks first fill a
 * Befunde, keyed by Pruefpunkt, and only then are the sections written, each as an OK line or as
 * its findings. The current catalog is state shared with the rest of the program, so the earlier
 * selection is kept and put back at the end. One Pruefprotokoll is handed through by reference and
 * gathers lines and verdict over all catalogs.
 */
#include "ravo/output/check/Katalogpruefung.h"

#include <unordered_map>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/output/check/Befunde.h"
#include "ravo/settings/Datensaetze.h"

namespace ravo {
namespace {

using namespace pruefung;

// Decides which headings schreibeAbschnitt prints and also where the lines come from:
// pruefeKatalogdaten reads Befund::artikel for ArtikelUndSets and Befund::eintraege for the
// others.
enum class Liste {
  /// The entries bring their own headings.
  Bloecke,
  // Articles that formatiereArtikelliste still has to group, under a heading of two columns.
  ArtikelUndSets,
  Artikelnummern,
  // Finished lines below the section's heading, without a line that names the columns.
  OhneSpaltenkopf,
};

// An entry that gives only punkt and erfolg is of kind Bloecke. It needs neither ueberschrift nor
// status, because schreibeAbschnitt prints them for the other kinds alone; those must supply a
// heading.
struct Abschnittstext {
  Pruefpunkt punkt;
  std::string_view erfolg;
  Liste liste = Liste::Bloecke;
  std::string_view ueberschrift = {};
  std::string_view status = kFehler;
};

// The order here is the order of the sections in the log, whatever the order of the checks. A
// finding reaches the log only through its entry in this table, and liste must match the member
// that the check fills: pruefeRavoPseudoartikel fills artikel, for instance, so its entry has to
// be ArtikelUndSets. With another kind the section would read the empty eintraege and print its OK
// text.
constexpr Abschnittstext kAbschnitte[] = {
    {Pruefpunkt::Pseudoartikel, "Es fehlen keine Pseudoartikel.", Liste::ArtikelUndSets,
     "Fehlende Pseudoartikel:"},
    {Pruefpunkt::RavoPseudoartikel, "Alle RAVO-Pseudoartikel werden aufgelöst.", Liste::ArtikelUndSets,
     "Folgende RAVO-Artikel werden noch nicht aufgelöst:"},
    {Pruefpunkt::OhneKalkulationstabelle,
     "Zu allen Artikel, deren Mengen berechnet werden sollen, gibt es Kalkulationstabellen.",
     Liste::ArtikelUndSets, "Artikel ohne Kalkulationstabelle:"},
    {Pruefpunkt::KalkulationOhneUebersicht, "Es fehlen keine Kalkulationstabellen in der Übersicht.",
     Liste::Artikelnummern, "Fehlende Kalkulationstabellen in der Kalkulationstabellenübersicht:"},
    {Pruefpunkt::UebersichtOhneKalkulation,
     "Zu allen Einträgen in der Kalkulationstabellenübersicht wurden die Kalkulationstabellen implementiert.",
     Liste::Artikelnummern,
     "Kalkulationstabellen in der Kalkulationstabellenübersicht ohne entsprechende Tabelle:"},
    {Pruefpunkt::UeberfluessigeKalkulation, "Es gibt keine überflüssigen Kalkulationstabellen.",
     Liste::Artikelnummern, "Kalkulationstabellen ohne entsprechenden Artikel:", "Hinweis:"},
    {Pruefpunkt::FehlendeSets, "Es fehlen keine Artikelsets."},
    {Pruefpunkt::SetsOhneUebersicht, "Es fehlen keine Artikelsets in Übersichten."},
    {Pruefpunkt::PresetSets, "Die in den Presets eingestellten Artikelsets sind vorhanden."},
    {Pruefpunkt::PresetDimensionen, "Die in den Presets eingestellten Artikelsets passen zueinander."},
    {Pruefpunkt::Flags, "Alle Flags wurden, soweit möglich zu kontrollieren, korrekt gesetzt."},
    {Pruefpunkt::Kurztexte, "Zu allen verwendeten Artikeln existieren Kurztexte.", Liste::ArtikelUndSets,
     "Artikel ohne Kurztext:", "Warnung:"},
    {Pruefpunkt::SetsOhneBauteil,
     "Alle Sets enthalten mindestens ein die Art des Sets bestimmendes Bauteil."},
    {Pruefpunkt::Defaultmengen,
     "Bei allen Artikeln, deren Mengen nicht berechnet werden, wurden erlaubte Defaultmengen gesetzt.",
     Liste::ArtikelUndSets,
     "Artikel, bei denen als Defaultmenge -1 eingetragen wurde, bei denen das Flag für die Mengenberechnung "
     "jedoch nicht gesetzt wurde:"},
    {Pruefpunkt::Klassifizierung,
     "Alle Durchlässe, Verteiler und Luftkanäle wurden, soweit festgestellt werden konnte, als solche "
     "klassifiziert."},
    {Pruefpunkt::Anschlussflags,
     "Bei allen Artikeln, deren Mengen von der Anzahl der Anschlüsse abhängt, wurde ein passendes Flag "
     "gesetzt.\r\n          Hinweis: Es kann nicht überprüft werden, ob es sich um das richtige Flag "
     "handelt.",
     Liste::ArtikelUndSets,
     "Bei folgenden Artikeln fehlt ein Flag, das kenntlich macht, von welchem Anschluss die Menge abhängig "
     "ist:"},
    {Pruefpunkt::BerechnetUndAenderbar,
     "Es gibt keine Artikel, deren Mengen berechnet werden und zugleich manuell editierbar sind.",
     Liste::ArtikelUndSets, "Die Menge folgender Artikel wird berechnet und ist zugleich manuell änderbar:"},
    {Pruefpunkt::Druckverlusttabellen,
     "Allen druckverlustrelevanten Artikeln wurden Druckverlusttabellen zugeordnet.", Liste::ArtikelUndSets,
     "Folgende Artikel sind druckverlustrelevant, es wurden ihnen aber keine Druckverlusttabellen "
     "zugeordnet:"},
    {Pruefpunkt::Einstellbarkeit,
     "Bei allen druckverlustrelevanten Artikeln wurde festgelegt, ob sie einstellbar oder nicht einstellbar "
     "sind.",
     Liste::ArtikelUndSets,
     "Folgende Artikel sind druckverlustrelevant, es wurde aber nicht festgelegt, ob sie einstellbar oder "
     "nicht einstellbar sind:"},
    {Pruefpunkt::Bilder, "Alle Artikelbilder vorhanden und korrekt verlinkt.", Liste::OhneSpaltenkopf,
     "Es fehlen die Artikelbilder zu folgenden Artikeln \r\n"
     "(Hinweis: Möglicherweise sind die Bilder auch nur falsch verlinkt)."},
    {Pruefpunkt::Kennlinien, "Alle Kennlinien der Lüftungsgeräte können berechnet werden.",
     Liste::OhneSpaltenkopf,
     "Folgende Kennlinien haben Punkte, die kein Lüftungsgerät erreicht; die Berechnung verwendet sie "
     "nicht:"},
    {Pruefpunkt::Symbole, "Alle Symbole des Katalogs können in einem Luftmengenplan stehen.",
     Liste::OhneSpaltenkopf,
     "Folgende Symbole sind keine SVG-Dateien oder größer als jeder Luftmengenplan; der Plan verwendet sie "
     "nicht:"},
    {Pruefpunkt::Grenzwerte, "Alle Mengen und Stellungen liegen in ihren Grenzen.", Liste::OhneSpaltenkopf,
     "Folgende Werte übersteigen, was ein Lüftungssystem haben kann; die Berechnung begrenzt sie:"},
    {Pruefpunkt::Zahlenwerte,
     "Alle Formeln, Luftgeschwindigkeiten, Volumenströme und Toleranzen ergeben Zahlen, mit denen gerechnet "
     "werden kann.",
     Liste::OhneSpaltenkopf,
     "Mit folgenden Werten ergibt die Berechnung keine Zahl, mit der gerechnet werden kann; "
     "sie verwendet sie, wie sie sind:"},
};

// Pads the status to ten characters, so "OK:" is followed by seven spaces and the text lines up
// with lines that are indented by ten blanks.
std::string statuszeile(std::string_view status, std::string_view text) {
  return formatText("\r\n%-10s%s", status, text);
}

/// Each article once, with its first set and its text, and a further line for each further set.
Eintraege formatiereArtikelliste(MatNode katalog, const std::vector<SetArtikel>& liste) {
  // Each article once, where it first appears, followed by every later set that holds it.
  std::unordered_map<ArtikelHandle, std::vector<const SetArtikel*>> weitereSets;
  // Keeps the order of the first finds, which the unordered map would lose. Both containers point
  // into liste and copy nothing, so they must not outlive it.
  std::vector<const SetArtikel*> ersteFunde;
  for (const SetArtikel& fund : liste) {
    // try_emplace creates an empty list at the first sight of an article and leaves an existing
    // one alone. For an article in sets A, B and C, ersteFunde receives A and the list B and C,
    // which gives one full line and two that name only the set.
    auto [eintrag, neu] = weitereSets.try_emplace(fund.zeile.handle());
    if (neu) {
      ersteFunde.push_back(&fund);
    } else {
      eintrag->second.push_back(&fund);
    }
  }
  Eintraege zeilen;
  for (const SetArtikel* erster : ersteFunde) {
    const ArtikelHandle artikel = erster->zeile.handle();
    // Grouping goes by the handle that stands in the set, but the text is taken from the article
    // that getEchterArtikelImKatalog gives for it.
    const std::string& text = MatGetArtikelText(getEchterArtikelImKatalog(katalog, artikel));
    zeilen.push_back(formatText("%s%-100s", artikelzeile(*erster), text));
    // The key is present for each first find, because the loop above created it; the subscript
    // therefore adds nothing to the map.
    for (const SetArtikel* weiterer : weitereSets[artikel])
      zeilen.push_back(formatText(kZweiSpalten, "", weiterer->setName()));
  }
  return zeilen;
}

// An empty finding is the sole sign of success, so no check may put a mere heading or blank line
// into a list that has no findings.
void schreibeAbschnitt(const Abschnittstext& text, const Eintraege& befund, Eintraege& log) {
  if (befund.empty()) {
    log.push_back(statuszeile("OK:", text.erfolg));
  } else {
    // Blocks already carry their status and heading within their entries; printing them here would
    // double them.
    if (text.liste != Liste::Bloecke) log.push_back(statuszeile(text.status, text.ueberschrift));
    if (text.liste == Liste::ArtikelUndSets) log.push_back(zweiSpaltenKopf() + "\r\n");
    if (text.liste == Liste::Artikelnummern)
      log.push_back(formatText("          %-30s\r\n", "Artikelnummer"));
    log.insert(log.end(), befund.begin(), befund.end());
  }
  log.emplace_back("\r\n");
}

// Adds the line and sets the flag together, so that an error outside the sections counts as a
// finding too. It returns nothing, which lets pruefeKatalog leave with "return meldeFehler(...)".
void meldeFehler(const std::string& grund, Pruefprotokoll& protokoll) {
  protokoll.eintraege.push_back(statuszeile(kFehler, grund + "\r\n"));
  protokoll.beanstandet = true;
}

// A file without a path or one that fails to load is reported and ends the check of this catalog
// only. A catalog without ventilation data is no error: it leaves neither a line nor a flag.
void pruefeKatalog(const Katalogdatei& katalog, Pruefprotokoll& protokoll) {
  if (katalog.pfad.empty()) return meldeFehler(getFehlendeKatalogdateiText(katalog), protokoll);
  const std::string& pfad = katalog.pfad;
  // Loading has to succeed before the root is asked for, since the root is looked up by the path
  // of the loaded file.
  if (const Status geladen = MatLoadCatalogFile(pfad); !geladen)
    return meldeFehler(geladen.reason(), protokoll);
  const MatNode wurzel = MatGetCatalogRoot(pfad);
  if (!MatFindChild(wurzel, Tabelle::kLueftung)) return;
  // pruefeKatalogdaten takes no catalog but asks for the current one, so the selection must come
  // before that call.
  MatSelectCatalog(wurzel);
  protokoll.eintraege.push_back(formatText("Hersteller: %s\r\n", getHerstellerName(wurzel)));
  pruefeKatalogdaten(protokoll);
}

}  // namespace

// The findings are local to one call and start empty for each catalog, while protokoll keeps
// growing from one to the next.
void pruefeKatalogdaten(Pruefprotokoll& protokoll) {
  const MatNode katalog = MatFindChild(MatGetCurrentCatalog(), Tabelle::kLueftung);
  if (!katalog) return;

  Befunde befunde;
  // The list deduces one function pointer type, so a new check must have the same signature as the
  // others, taking a MatNode and a Befunde&. It also needs a section in kAbschnitte to be seen.
  for (const auto pruefe :
       {pruefeSetArtikel, pruefeKalkulationsuebersicht, pruefeSetuebersichten, pruefePresetSets,
        pruefeRavoPseudoartikel, pruefeSetsMitBauteil, pruefeKlassifizierung, pruefeKennlinien, pruefeSymbole,
        pruefeGrenzwerte, pruefeZahlenwerte}) {
    pruefe(katalog, befunde);
  }
  for (const Abschnittstext& text : kAbschnitte) {
    const Befund& befund = befunde[text.punkt];
    const Eintraege zeilen = text.liste == Liste::ArtikelUndSets
                                 ? formatiereArtikelliste(katalog, befund.artikel)
                                 : befund.eintraege;
    schreibeAbschnitt(text, zeilen, protokoll.eintraege);
    // The flag is set but not cleared, so one finding in one catalog marks the whole log. Sections
    // with the status "Hinweis:" or "Warnung:" set it as well.
    if (!zeilen.empty()) protokoll.beanstandet = true;
  }
}

Pruefprotokoll pruefeAlleKataloge() {
  Pruefprotokoll protokoll;
  protokoll.eintraege.emplace_back(
      "Prüfung der geladenen MMDs auf Fehler in den Wohnungslüftungsdaten.\r\n\r\n");
  // Must be read before the loop, in which pruefeKatalog changes the selection.
  const MatNode bisheriger = MatGetCurrentCatalog();
  const std::vector<Katalogdatei> kataloge = getKataloge();
  // A check that finds nothing to check must not pass for one that found nothing wrong.
  if (kataloge.empty()) meldeFehler(tr("Es sind keine Lüftungsdaten vorhanden."), protokoll);
  // pruefeKatalog returns normally after an error, so one unreadable file keeps neither the
  // remaining catalogs from being checked nor the earlier selection from being restored.
  for (const Katalogdatei& katalog : kataloge) pruefeKatalog(katalog, protokoll);
  MatSelectCatalog(bisheriger);
  return protokoll;
}

// The file name is fixed, so every run uses the same file in the temporary folder. If writing
// fails, nothing is opened.
void zeigePruefprotokoll(const Pruefprotokoll& protokoll) {
  const std::string pfad = joinPath(tempFolder(), "Strukta_RAVO_LogFile.txt");
  // The log is for the authors of catalogs; a planner whose desktop cannot show it need not hear of it.
  if (telStrUtil::writeStringlistToFile(protokoll.eintraege, pfad))
    prompts().openFile(pfad, WhenUnopened::Ignore);
}

}  // namespace ravo
