// A long run of random edits through the room list, its menus and the pages behind it. After each edit the
// project must still be sound. Options: --seed=N (default 1), --edits=N (default 100), and --log to list
// the edits as they are made.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "platform/host/HostShell.h"
#include "platform/host/Messages.h"
#include "platform/host/PartsList.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Berichte.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/ui/elements/CRAVODurchlassPage.h"
#include "ravo/ui/pages/CPageProjektRAVO.h"
#include "ravo/ui/pages/RaumlistenTest.h"
#include "support/Planleser.h"
#include "support/Process.h"
#include "support/ui/WindowTests.h"

namespace ravo {
namespace {

using namespace RaumlistenSpalte;

// Main fills this in before the tests start, because the constructor of the fixture already reads
// the seed.
struct Laufoptionen {
  unsigned seed = 1;
  int bearbeitungen = 100;
  bool protokollieren = false;
};
Laufoptionen optionen;

// The ids of the terminal page's set choices.
/// Rows of the room list.
constexpr int kLangeListe = 60;
/// Flows differ by rounding only.
constexpr double kToleranzM3h = 1e-6;

/// The context-menu commands that do not create a room; every other one does, and opens the room dialog.
const std::set<std::string, std::less<>> kBenannteBefehle = {
    "Neues_Geschoss",     "Geschoss_loeschen", "Neue_Wohnung",         "Wohnung_loeschen",
    "Raum_loeschen",      "Raum_aendern",      "Durchlass_einfuegen",  "Durchlass_loeschen",
    "Durchlass_Material", "Element_kopieren",  "Element_ausschneiden", "Element_einfuegen",
    "Abbrechen"};

class Zufallsbearbeitung : public RaumlistenTest {
 protected:
  // Each random choice draws from this one generator, from the opening example to the answers of
  // the user, so a seed repeats a run only while the number and order of draws stay the same. One
  // more draw anywhere shifts all edits after it. The distributions of the standard library may
  // also differ between implementations, and with them the run of a seed.
  Zufallsbearbeitung() : zufall_(optionen.seed) {}

  /// From 0 to `bis` - 1; -1 when there is nothing to choose from.
  int zahl(int bis) { return bis > 0 ? std::uniform_int_distribution(0, bis - 1)(zufall_) : -1; }
  bool muenze() { return zahl(2) == 0; }
  template <class T>
  const T& eines(const std::vector<T>& werte) {
    // The list must not be empty: zahl(0) gives -1, which becomes a huge index, and at() throws.
    // The result refers into the list, so callers that pass a braced list copy it at once, before
    // the temporary vector is gone.
    return werte.at(static_cast<std::size_t>(zahl(static_cast<int>(werte.size()))));
  }

  /// The user answers each question of the next edit at random.
  void zufaelligeAntworten() {
    // Answers that the last edit did not use are dropped. The five coins fall before the edit is
    // chosen, so they cost the same number of draws whatever the edit is.
    user.answers.clear();
    for (int i = 0; i < 4; ++i) user.answers.push_back(muenze());
    user.defaultAnswer = muenze();
  }

  /// A row of the list, or the place below the last.
  int zeile() { return zahl(grid().rowCount() + 1); }
  // Unlike zeile(), this never names the place below the last row: with three rows it gives 0 to
  // 2, where zeile() gives 0 to 3.
  int raumzeile() {
    const int anzahl = grid().rowCount();
    return anzahl == 0 ? -1 : zahl(anzahl);
  }
  /// One of the rows for which the test holds; -1 for none.
  int zeileMit(const std::function<bool(int)>& passt) {
    // All matching rows are gathered first, so that each has the same chance. If none matches,
    // nothing is drawn and eines() is not called, which would throw on an empty list.
    std::vector<int> zeilen;
    for (int zeile = 0; zeile < grid().rowCount(); ++zeile) {
      if (passt(zeile)) zeilen.push_back(zeile);
    }
    return zeilen.empty() ? -1 : eines(zeilen);
  }

  // The edits. Each says what it did, for the log.

  std::string kontextbefehl() {
    // The local variable hides the method of the same name, hence the this->.
    const int zeile = this->zeile();
    std::string gewaehlt = "Abbrechen";
    // The handler has to be in place before rightClick opens the menu. It captures by reference
    // and so hands the chosen command back to the log line.
    host.expectMenu([&](MenuDriver menue) {
      std::vector<std::string> moeglich;
      for (const std::string& befehl : menue.commands()) {
        // Durchlass_Material and Raum_aendern need a prepared window or dialog and have edits of
        // their own, sets() and raumart(). Abbrechen is kept out of the draw and remains only as
        // the choice when nothing else is enabled.
        if (menue.isEnabled(befehl) && befehl != "Abbrechen" && befehl != "Durchlass_Material" &&
            befehl != "Raum_aendern")
          moeglich.push_back(befehl);
      }
      // A long list is cut down, so that a long run stays quick.
      if (grid().rowCount() > kLangeListe) {
        // With 61 rows or more only the commands that delete stay in the draw; with exactly 60 the
        // list may still grow. If no deletion is enabled either, the menu is cancelled.
        std::erase_if(moeglich, [](const std::string& befehl) { return !befehl.ends_with("_loeschen"); });
      }
      if (!moeglich.empty()) gewaehlt = eines(moeglich);
      // A name that is not in the set counts as a command that creates a room. A new menu command
      // that opens no room dialog must therefore be added to kBenannteBefehle, or a window is
      // expected here that does not come.
      if (!kBenannteBefehle.contains(gewaehlt)) {
        const bool ok = muenze();
        // The dialog opens only after pick(), when this block and its variable are gone, so ok is
        // copied into the handler.
        host.expectWindow([ok](Driver dialog) { dialog.click(ok ? kOkButton : kCancelButton); });
      }
      menue.pick(gewaehlt);
    });
    grid().rightClick(zeile);
    return formatText("row %d: %s", zeile, gewaehlt);
  }

  // Pasting is also among the commands of kontextbefehl(), but there it is one of many; a turn of
  // its own makes it frequent enough to meet what earlier edits copied or cut.
  std::string einfuegen() {
    const int zeile = this->zeile();
    bool verfuegbar = false;
    host.expectMenu([&](MenuDriver menue) {
      verfuegbar = menue.isEnabled("Element_einfuegen");
      // A greyed command is not picked, but the open menu still needs an answer, so it is
      // cancelled.
      menue.pick(verfuegbar ? "Element_einfuegen" : "Abbrechen");
    });
    grid().rightClick(zeile);
    return formatText("row %d: Element_einfuegen%s", zeile, verfuegbar ? "" : " (greyed)");
  }

  std::string volumenstrom() {
    // The column is drawn before the row. If no row is editable in it, the other column is not
    // tried; the edit then changes nothing and only the log says so.
    const int spalte = muenze() ? Ventilvolumenstrom : Raumvolumenstrom;
    const int zeile = zeileMit([&](int kandidat) { return grid().isEditable(spalte, kandidat); });
    if (zeile < 0) return formatText("column %d is not editable", spalte);
    // The type is named because it cannot be deduced from a braced list. The values are typed as a
    // user would, with a decimal comma, and include zero.
    const std::string wert = eines<std::string>({"0", "5", "12,5", "30", "45", "80", "150"});
    grid().edit(spalte, zeile, wert);
    return formatText("row %d: flow in column %d = %s", zeile, spalte, wert);
  }

  std::string kanallaenge() {
    const int zeile = zeileMit([&](int kandidat) { return grid().isEditable(Kanallaenge, kandidat); });
    if (zeile < 0) return "no length to edit";
    const std::string wert = eines<std::string>({"0,5", "3", "7,5", "14", "25"});
    grid().edit(Kanallaenge, zeile, wert);
    return formatText("row %d: duct length = %s", zeile, wert);
  }

  // The draw does not look at the current basis, so choosing the one that is already set is part
  // of the run too.
  std::string basis() {
    const std::string wert = muenze() ? "manuell" : "DIN 1946-6";
    seite().choose(Liste::kBasis, wert);
    return "flow basis " + wert;
  }

  std::string raumart() {
    const int zeile = raumzeile();
    if (zeile < 0) return "no row";
    const auto art = eines<ConceptRoomKind>({ConceptRoomKind::Supply, ConceptRoomKind::Transfer,
                                             ConceptRoomKind::Extract, ConceptRoomKind::Unventilated});
    // The function stands in for the room dialog and is set before the menu can ask for it. It is
    // stored in the host, so it copies the kind instead of referring to a local variable. For an
    // element without a ConceptRoom it returns false and changes nothing.
    host.editElement = [art](CProElement& raum) {
      auto* konzept = raum.getElex<ConceptRoom>();
      if (!konzept) return false;
      konzept->setKind(art);
      return true;
    };
    bool verfuegbar = false;
    host.expectMenu([&](MenuDriver menue) {
      verfuegbar = menue.isEnabled("Raum_aendern");
      menue.pick(verfuegbar ? "Raum_aendern" : "Abbrechen");
    });
    grid().rightClick(zeile);
    return formatText("row %d: kind %d%s", zeile, static_cast<int>(art), verfuegbar ? "" : " (greyed)");
  }

  // Opens the terminal page from a row that has a set button and may choose an entry in either of
  // its two set lists. Both handlers write into locals of this method, which is still running when
  // they are called.
  std::string sets() {
    // The set button stands in the rows of terminals.
    const int zeile = zeileMit([&](int kandidat) { return grid().hasButton(Set, kandidat); });
    if (zeile < 0) return "no terminal";
    std::string getan = formatText("row %d: sets", zeile);
    bool verfuegbar = false;
    host.expectMenu([&](MenuDriver menue) {
      verfuegbar = menue.isEnabled("Durchlass_Material");
      if (verfuegbar) {
        // The window is expected only when the command is enabled, since cancelling the menu opens
        // none.
        host.expectWindow([&](Driver terminal) {
          for (const int combo :
               {CRAVODurchlassPage::kDurchlassset, CRAVODurchlassPage::kRaumverteilungsset}) {
            // The entries are counted when the turn of the list comes, after any choice in the
            // first one, so the index fits the list as it then is. An empty list gives -1 and is
            // passed over. The coin stands first in the condition below and is thus thrown for
            // each list, enabled or not.
            const int index = zahl(static_cast<int>(terminal.entries(combo).size()));
            if (!muenze() || !terminal.isEnabled(combo) || index < 0) continue;
            terminal.choose(combo, index);
            getan += formatText(" %d:%d", combo, index);
          }
        });
      }
      menue.pick(verfuegbar ? "Durchlass_Material" : "Abbrechen");
    });
    grid().rightClick(zeile);
    return verfuegbar ? getan : getan + " (greyed)";
  }

  std::string preset() {
    // The project page takes the place of the room list. Both ways out call zeige(root()), because
    // the other edits work on the list through grid() and seite().
    Driver projekt = host.showPage<CPageProjektRAVO>(&root());
    const int index = zahl(static_cast<int>(projekt.entries(CPageProjektRAVO::kPreset).size()));
    if (index < 0) {
      zeige(root());
      return "no preset";
    }
    projekt.choose(CPageProjektRAVO::kPreset, index);
    // Choosing and applying are separate steps, so about half of the runs leave a preset chosen
    // but not applied. A disabled button is not clicked.
    const bool uebernehmen = muenze() && projekt.isEnabled(CPageProjektRAVO::kUebernehmen);
    if (uebernehmen) projekt.click(CPageProjektRAVO::kUebernehmen);
    zeige(root());
    return formatText("preset %d%s", index, uebernehmen ? ", applied" : "");
  }

  std::string zonenebene() {
    const auto ebene = eines<Zonenebene>(
        {Zonenebene::Projekt, Zonenebene::Bauabschnitt, Zonenebene::Geschoss, Zonenebene::Wohnung});
    // The function ignores the element it is given and changes the current project itself. It has
    // to be set before the click on kDaten below.
    host.editElement = [ebene](CProElement& /*element*/) {
      CProjekt& projekt = *rkGetAktProjekt();
      const enProType typ = getZonenElementTyp(ebene);
      projekt.getAllgProdaten().setLueftungszonenEinstellung(typ);
      // As the project dialog does, which shows the level that forms the zones.
      if (typ == ProType::Section) projekt.setMitBauabschnitten(true);
      // The levels Projekt and Geschoss switch nothing on. Neither flag is switched off here, so
      // once set it outlasts a later change to another level.
      if (typ == ProType::Dwelling) projekt.setMitNutzungseinheiten(true);
      return true;
    };
    seite().click(Liste::kDaten);
    return formatText("zone level %d", static_cast<int>(ebene));
  }

  std::string speichernUndLaden() {
    // The page is left before the project is replaced, and root() is asked for again afterwards,
    // so that no page goes on with elements from before the loading.
    host.leavePage();
    saveAndReload();
    zeige(root());
    return "saved and loaded";
  }

  std::string bearbeite() {
    zufaelligeAntworten();
    // zahl(12) gives 0 to 11: three of twelve edits are menu commands, each other kind has one,
    // and default stands for 11 alone. A further case also needs a larger bound, or it is never
    // drawn.
    switch (zahl(12)) {
      case 0:
      case 1:
      case 2: return kontextbefehl();
      case 3: return einfuegen();
      case 4: return volumenstrom();
      case 5: return kanallaenge();
      case 6: return basis();
      case 7: return raumart();
      case 8: return sets();
      case 9: return preset();
      case 10: return zonenebene();
      default: return speichernUndLaden();
    }
  }

  // What must hold after each edit.

  static void pruefeBaum(const CProElement& wurzel, std::set<ElementId>& ids) {
    // The element passed in is not checked itself, so the caller puts its id into the set first.
    // The set is handed on through the recursion and catches an id that two distant branches
    // share.
    for (const CProElement& kind : wurzel.children()) {
      EXPECT_EQ(kind.getParent(), &wurzel) << kind.getDisplayName();
      EXPECT_TRUE(ids.insert(kind.getId()).second) << "id " << kind.getId() << " twice";
      // The addresses are compared, so an index that still leads to a removed or copied element
      // with the same id fails as well.
      EXPECT_EQ(rkGetElementById(kind.getId()), &kind) << kind.getDisplayName();
      pruefeBaum(kind, ids);
    }
  }

  // Checks the flows from both ends: the terminals of each central unit must add up to its flow
  // per side, and the terminals of each room to the flow of the room.
  static void pruefeNetze() {
    for (const CLZentralgeraet& geraet : plant().children<CLZentralgeraet>()) {
      EXPECT_NE(rkGetElementById(geraet.getOrtId()), nullptr) << geraet.getDisplayName() << " has no zone";
      std::map<Seite, double> summe;
      for (const CLDurchlass& durchlass : geraet.descendants<CLDurchlass>()) {
        // A side that is met for the first time starts at 0.0. The same holds in the comparison
        // below, so a unit without terminals on one side must report a flow of 0 there.
        summe[durchlass.getSeite()] += durchlass.getVolumenstrom();
        // A terminal without a room still counts towards the unit; only the checks of its room are
        // left out.
        if (!durchlass.hatRaum()) continue;
        const Raum* raum = durchlass.getRaum();
        // ASSERT leaves this method at once, as the next check needs the room. The checks that
        // follow in pruefe() still run.
        ASSERT_NE(raum, nullptr) << durchlass.getDisplayName() << " names a room that is gone";
        EXPECT_EQ(getZentralgeraetDerZone(raum), &geraet)
            << durchlass.getDisplayName() << " is in another zone";
      }
      for (const Seite seite : kBeideSeiten) {
        EXPECT_NEAR(geraet.getVolumenstrom(seite), summe[seite], kToleranzM3h)
            << geraet.getDisplayName() << (seite == Seite::Zuluft ? " supply" : " extract");
      }
    }
    for (const CProElement& raum : root().descendants(ProType::Room)) {
      const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(&raum);
      const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
      if (durchlaesse.empty() || !daten) continue;
      double summe = 0.0;
      // One fixed terminal takes the whole room out of the comparison: if 80 is fixed in a room
      // that needs 45, the sum may differ.
      bool automatisch = true;
      for (const CLDurchlass* durchlass : durchlaesse) {
        summe += durchlass->getVolumenstrom();
        automatisch = automatisch && !durchlass->istVolumenstromFest();
      }
      // Fixed flows may leave the room short or over; the room warns of that.
      if (automatisch) {
        EXPECT_NEAR(summe, daten->getVolumenstrom(), kToleranzM3h) << raum.getName();
      }
    }
  }

  /// All that a recalculation produces, as text.
  static std::string ergebnisse() {
    // Putting everything into one text lets a single comparison cover all of it. The order of
    // messages, parts and reports counts too, so a recalculation that only reorders them also
    // fails.
    std::string text = rkProjectText();
    for (const HostMessage& meldung : rkGetMessages()) text += meldung.text + '\n';
    text += partsListCsv(summarise(rkBuildPartsList()));
    for (const CProElement* zone : sammleLueftungszonen()) {
      const Bericht bericht = sammleRaumBerichte(*zone);
      for (const auto* seite : {&bericht.links, &bericht.rechts}) {
        for (const std::string& zeile : *seite) text += zeile + '\n';
      }
      text += getDruckverlustZusammenfassung(zone) + getDruckverlustFehlertext(zone);
    }
    return text;
  }

  // Draws the plan of each zone that has a central unit, in the plan version the settings name.
  // init() comes before erstelle(), and the SVG is read only after both. An empty text from
  // maengel() is a pass.
  static void pruefePlaene() {
    for (const CProElement* zone : sammleLueftungszonen()) {
      if (!getZentralgeraetDerZone(zone)) continue;
      const std::unique_ptr<Plandokument> plan =
          erzeugePlandokument(getGlobalSettings()->getLuftmengenplanVersion());
      plan->init(zone);
      plan->erstelle();
      EXPECT_EQ(maengel(plan->getSVG()), "") << zone->getDisplayName();
    }
  }

  /// What the saved project gives when a process of its own opens it as `ravo-cli` does: anything said or
  /// lost on the way, the parts list, and the project saved again. This process goes on with the project as
  /// the edits left it.
  std::string nachLaden(const std::string& projekt) {
    // The child starts with the state of this process, so the shell is taken away and the
    // collected failures are emptied before loading. What is returned then stems from the loading
    // alone.
    return runInChild([&] {
      setHostShell(nullptr);
      user.failures.clear();
      // A refusal returns its reason in place of the project. The comparison in pruefe() then
      // fails and shows that reason.
      if (const Status status = rkLoadProjectText(projekt); !status) return "refused: " + status.reason();
      std::string gesagt = join(user.failures, "\n");
      if (rkGetAktProjekt()->hasDroppedContent()) gesagt += "part of the project was lost\n";
      // When nothing was said or lost, gesagt is empty and the result is the parts list followed
      // by the project. pruefe() joins its own text in the same order, so the two must be changed
      // together.
      return gesagt + partsListCsv(summarise(rkBuildPartsList())) + rkProjectText();
    });
  }

  void pruefe() {
    // One set serves the project and the plant, so an id used in both trees is reported as well.
    std::set<ElementId> ids{root().getId()};
    pruefeBaum(root(), ids);
    ids.insert(plant().getId());
    pruefeBaum(plant(), ids);
    pruefeNetze();

    // The results are taken before rkRecalculate() and compared with those after it. An edit must
    // therefore leave the project fully calculated, and calculating it again must change nothing.
    const std::string einmal = ergebnisse();
    rkRecalculate();
    EXPECT_EQ(firstDifference(einmal, ergebnisse()), "") << "a second recalculation changed the results";
    pruefePlaene();
    const std::string projekt = rkProjectText();
    EXPECT_EQ(firstDifference(partsListCsv(summarise(rkBuildPartsList())) + projekt, nachLaden(projekt)), "")
        << "the saved project opens as another";
  }

  std::mt19937 zufall_;
};

// Opens one of two examples, then edits and checks in turn. It stops at the first edit after which
// a check fails, since later failures would only follow from that one.
TEST_F(Zufallsbearbeitung, EveryEditLeavesASoundProject) {
  oeffne(muenze() ? "einfamilienhaus.json" : "mehrfamilienhaus.json");
  ASSERT_FALSE(HasFailure()) << "the example could not be designed";
  std::vector<std::string> protokoll;
  for (int nummer = 1; nummer <= optionen.bearbeitungen; ++nummer) {
    protokoll.push_back(bearbeite());
    // The line is flushed before the checks run, so the edit is still on record if a check
    // crashes.
    if (optionen.protokollieren) std::cout << nummer << ". " << protokoll.back() << std::endl;
    pruefe();
    if (HasFailure()) {
      std::string verlauf;
      // Only the last 20 edits are shown: after 25 of them i starts at 5 and the list runs from 6
      // to 25. The size is compared first because the subtraction is unsigned and would wrap for a
      // shorter list.
      for (std::size_t i = protokoll.size() > 20 ? protokoll.size() - 20 : 0; i < protokoll.size(); ++i) {
        verlauf += formatText("  %d. %s\n", static_cast<int>(i + 1), protokoll[i]);
      }
      FAIL() << "seed " << optionen.seed << ", after edit " << nummer << ":\n" << verlauf;
    }
  }
}

}  // namespace
}  // namespace ravo

int main(int argc, char** argv) {
  // Our options go before Google Test sees the rest.
  int rest = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option.starts_with("--seed=")) {
      // The 7 skips the length of "--seed=", as the 8 below skips "--edits=". Text that is no
      // number reads as 0, and with 0 edits the example is only opened.
      ravo::optionen.seed = static_cast<unsigned>(std::strtoul(argv[i] + 7, nullptr, 10));
    } else if (option.starts_with("--edits=")) {
      ravo::optionen.bearbeitungen = std::atoi(argv[i] + 8);
    } else if (option == "--log") {
      ravo::optionen.protokollieren = true;
    } else {
      // What is not ours moves up behind the program name. From "prog --seed=5 --x" remain "prog
      // --x" and a count of 2.
      argv[rest++] = argv[i];
    }
  }
  return ravo::runWindowTests(rest, argv);
}
