/*
 * Offers the sets that carry the wanted flags and fit the connection before the section, and
 * carries the selection into the dialog's working value. Filling ends with a selection, so a set
 * that is no longer on offer gives way to the first one.
 */
#include "ravo/ui/dialogs/Abschnittsliste.h"

#include "platform/common/Translation.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/ui/elements/Setliste.h"

namespace ravo {
namespace {

bool passt(const Zeile& set, SetFlags verwendung, Anschluesse anschluesse) {
  const SetFlags flags = set.setFlags();
  // The duct of a roof or ground component is chosen with that component.
  if (!flags.hat(verwendung) || (verwendung.hat(SetFlag::AussenFortluft) && flags.hat(SetFlag::Bauteilset))) {
    return false;
  }
  // With a single connection both members are equal, and the second test changes nothing.
  const auto nimmt = [&](ArtikelHandle anschluss) {
    return anschluss == 0 || anschluss == set.artikel(SetSpalte::Eingang);
  };
  return nimmt(anschluesse.erster) || nimmt(anschluesse.zweiter);
}

}  // namespace

void Abschnittsliste::fuelle(SetFlags verwendung, std::optional<Anschluesse> anschluesse) {
  const bool verteiler = verwendung.hatEines(SetFlag::Zentralverteiler | SetFlag::Unterverteiler);
  const MatNode tabelle =
      verteiler ? getTabelleSetsVerteiler(projektKatalog()) : getTabelleSetsLuftkanaele(projektKatalog());
  // Emptied before the table is tested, so that old offers do not remain when the catalog has no
  // table.
  leere();
  if (!anschluesse) {
    box_.AddString(tr("Kein Zentralgerät ausgewählt"));
  } else if (tabelle != 0) {
    fuelleSetliste(box_, tabelle, [&](const Zeile& set) { return passt(set, verwendung, *anschluesse); });
    if (box_.GetCount() == 0) {
      box_.AddString(verteiler ? tr("Kein passendes Verteilerset verfügbar.")
                               : tr("Kein passendes Kanalset verfügbar."));
    }
  }
  waehleSet(set_);
}

ArtikelHandle Abschnittsliste::erstesKanalsetOhne(SetFlag flag) const {
  for (int index = 0; index < box_.GetCount(); ++index) {
    const auto set = static_cast<ArtikelHandle>(box_.GetItemData(index));
    if (!hatFlags(getTabelleSetsLuftkanaele(projektKatalog()), set, flag)) return set;
  }
  return 0;
}

void Abschnittsliste::waehleSet(ArtikelHandle set) {
  if (box_.GetCount() == 0) return;
  // set_ refers to the dialog's own value, so this assignment changes the dialog's data at once.
  set_ = selectItemInComboBoxWithItemData(box_, set) ? set : waehleErstesSet(box_);
}

}  // namespace ravo
