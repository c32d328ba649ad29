/*
 * Lets the user choose penetrations and duct sets for both outer sides and keeps sets that serve
 * both sides paired. A click or a selection changes the working values and calls the dialog back,
 * which leads to zeige(). That refills both lists for the new penetrations and finally resolves a
 * shared set left on one side only.
 */
#include "ravo/ui/dialogs/AussenFortluftAuswahl.h"

#include <array>
#include <utility>

#include "platform/ui/Controls.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

struct Knopf {
  int id;
  Seite seite;
  Durchfuehrungsart art;
};

// Both the click handlers and the display run through this table. Only the outdoor air side has a
// ground heat exchanger.
constexpr std::array<Knopf, 7> kKnoepfe{{
    {AussenFortluftAuswahl::kAussenluftWand, Seite::Zuluft, Durchfuehrungsart::Wand},
    {AussenFortluftAuswahl::kAussenluftFlachdach, Seite::Zuluft, Durchfuehrungsart::Flachdach},
    {AussenFortluftAuswahl::kAussenluftSchraegdach, Seite::Zuluft, Durchfuehrungsart::Schraegdach},
    {AussenFortluftAuswahl::kAussenluftErdwaerme, Seite::Zuluft, Durchfuehrungsart::Erdwaerme},
    {AussenFortluftAuswahl::kFortluftWand, Seite::Abluft, Durchfuehrungsart::Wand},
    {AussenFortluftAuswahl::kFortluftFlachdach, Seite::Abluft, Durchfuehrungsart::Flachdach},
    {AussenFortluftAuswahl::kFortluftSchraegdach, Seite::Abluft, Durchfuehrungsart::Schraegdach},
}};

SetFlag setFlagDer(Durchfuehrungsart art) {
  switch (art) {
    case Durchfuehrungsart::Wand: return SetFlag::Wanddurchfuehrung;
    case Durchfuehrungsart::Flachdach: return SetFlag::Flachdachdurchfuehrung;
    case Durchfuehrungsart::Erdwaerme: return SetFlag::Erdwaerme;
    case Durchfuehrungsart::Schraegdach: break;
  }
  return SetFlag::Schraegdachdurchfuehrung;
}

bool istGemeinsam(ArtikelHandle set) {
  return hatFlags(getTabelleSetsLuftkanaele(projektKatalog()), set, SetFlag::KombinierteAussenFortluft);
}

/// The other side's set once one side has gone from `bisher` to `neu`; nothing when it cannot follow.
std::optional<ArtikelHandle> setDerAnderenSeite(const Abschnittsliste& andere, ArtikelHandle bisher,
                                                ArtikelHandle neu) {
  // Going from shared set 5 to single set 8, the other side takes 8 if its list has it, or else
  // its first set that is not shared. If it has none, the change is refused. A newly chosen shared
  // set is refused as soon as the other side does not offer it.
  if (!istGemeinsam(neu) && !istGemeinsam(bisher)) return andere.set();
  if (andere.bietetAn(neu)) return neu;
  if (istGemeinsam(neu)) return std::nullopt;
  const ArtikelHandle eigenes = andere.erstesKanalsetOhne(SetFlag::KombinierteAussenFortluft);
  return eigenes != 0 ? std::optional(eigenes) : std::nullopt;
}

}  // namespace

// The two lists are initialised from fenster_ and werte_, so these members must stay declared
// before them.
AussenFortluftAuswahl::AussenFortluftAuswahl(CWnd& fenster, Aussenleitungen& werte, CWnd::Handler geaendert)
    : fenster_(fenster), werte_(werte), geaendert_(std::move(geaendert)) {
  fenster.onSelChange(kAussenluftSet, [this] { OnSetGewaehlt(aussenluft_, fortluft_); });
  fenster.onSelChange(kFortluftSet, [this] { OnSetGewaehlt(fortluft_, aussenluft_); });
  for (const Knopf knopf : kKnoepfe) {
    // The button is captured by value because the loop variable is gone when the click comes. The
    // handlers also hold this object's address, so it must stay in place as long as they can be
    // called.
    fenster.onClicked(knopf.id, [this, knopf] {
      werte_.leitung(knopf.seite).durchfuehrung = knopf.art;
      geaendert_();
    });
  }
}

void AussenFortluftAuswahl::zeige(std::optional<Anschluesse> geraet) {
  zeigeDurchfuehrungen();
  aussenluft_.fuelle(SetFlag::AussenFortluft | setFlagDer(werte_.aussenluft.durchfuehrung), geraet);
  fortluft_.fuelle(SetFlag::AussenFortluft | setFlagDer(werte_.fortluft.durchfuehrung), geraet);
  // Comes last, because refilling may have replaced the shared set on one side only.
  pruefeGemeinsameSets();
}

void AussenFortluftAuswahl::zeigeDurchfuehrungen() {
  for (const Knopf knopf : kKnoepfe) {
    fenster_.EnableDlgItem(knopf.id, CRAVOZentralgeraetSettingsElex::hatSetMitFlag(setFlagDer(knopf.art)));
    if (werte_.leitung(knopf.seite).durchfuehrung == knopf.art) setzeCheck(fenster_, knopf.id, true);
  }
  fenster_.ShowDlgItem(kAussenluftErdwaerme, hatKanalsetErdwaerme());
}

void AussenFortluftAuswahl::OnSetGewaehlt(Abschnittsliste& eigene, Abschnittsliste& andere) {
  const ArtikelHandle neu = eigene.auswahl();
  // Must run before the new set is selected, as it needs the side's previous set.
  const std::optional<ArtikelHandle> gegenueber = setDerAnderenSeite(andere, eigene.set(), neu);
  // The working set is still the old one, so selecting it again undoes the choice in the box. The
  // dialog is not called back.
  if (!gegenueber) return eigene.waehleSet(eigene.set());
  eigene.waehleSet(neu);
  andere.waehleSet(*gegenueber);
  geaendert_();
}

void AussenFortluftAuswahl::pruefeGemeinsameSets() {
  if (istGemeinsam(aussenluft_.set()) == istGemeinsam(fortluft_.set())) return;
  Abschnittsliste& alleinGelassen = istGemeinsam(aussenluft_.set()) ? aussenluft_ : fortluft_;
  // The side that still holds the shared set gives it up for its first set of its own. If it has
  // none, the shared set stays.
  if (const ArtikelHandle eigenes = alleinGelassen.erstesKanalsetOhne(SetFlag::KombinierteAussenFortluft)) {
    alleinGelassen.waehleSet(eigenes);
  }
}

}  // namespace ravo
