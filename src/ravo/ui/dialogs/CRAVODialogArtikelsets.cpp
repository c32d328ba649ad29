#include "ravo/ui/dialogs/CRAVODialogArtikelsets.h"

#include <utility>

#include "platform/ui/Controls.h"
#include "ravo/ui/elements/Artikelgitter.h"

namespace ravo {
namespace {

constexpr int kFormularEinSet = 9557;
constexpr int kFormularZweiSets = 11026;
constexpr int kErsterName = 1125;
constexpr int kZweiterName = 1126;

bool zeigtLaengen(Abschnitt abschnitt) {
  return abschnitt == Abschnitt::Aussenluft || abschnitt == Abschnitt::Hauptverteilung ||
         abschnitt == Abschnitt::Unterverteilung || abschnitt == Abschnitt::Raumversorgung;
}

Artikelregeln regeln() {
  return {.stueckregel = Stueckregel::Keine,
          .jederEintragIstEingabe = true,
          .ersetztVarianten = false,
          .meldetMaximum = false};
}

}  // namespace

CRAVODialogArtikelsets::CRAVODialogArtikelsets(std::string_view titel, CRAVOZentralgeraetSettingsElex& zone,
                                               Artikelset erstes, std::optional<Artikelset> zweites)
    : CDialogExt(zweites ? kFormularZweiSets : kFormularEinSet), zone_(zone), bild_(*this, kBild) {
  SetWindowText(titel);
  const bool mitLaengen = zeigtLaengen(erstes.wahl.abschnitt);
  fuegeSetHinzu(std::move(erstes), kErsterName, kErstesGrid, mitLaengen);
  if (zweites) {
    zweites->wahl.abschnitt = Abschnitt::Fortluft;
    fuegeSetHinzu(std::move(*zweites), kZweiterName, kZweitesGrid, /*mitLaengen=*/true);
  }
}

CRAVODialogArtikelsets::~CRAVODialogArtikelsets() = default;

void CRAVODialogArtikelsets::fuegeSetHinzu(Artikelset set, int nameId, int gridId, bool mitLaengen) {
  setzeControlText(*this, nameId, set.name);
  const std::size_t index = sets_.size();
  sets_.push_back(std::move(set));
  gitter_.push_back(std::make_unique<Artikelgitter>(
      *this, bild_, Artikelgitter::Aufbau{.id = gridId, .mitLaengen = mitLaengen, .mitEinheit = false},
      [this, index] { return Artikeltabelle(regeln(), sets_[index].mengen, sets_[index].auswahl); },
      [this](const Artikeleingabe&) { werteSetsAus(); }));
}

void CRAVODialogArtikelsets::OnInitDialog() {
  CDialogExt::OnInitDialog();
  werteSetsAus();
  Artikelgitter& erstes = *gitter_.front();
  if (!erstes.zeigeBildDerKlasse(sets_.front().wahl.klasse)) erstes.zeigeArtikelBild(0);
}

void CRAVODialogArtikelsets::werteSetsAus() {
  for (std::size_t index = 0; index < sets_.size(); ++index) {
    Artikelset& set = sets_[index];
    Artikelgitter& gitter = *gitter_[index];
    gitter.liste().RemoveAll();
    fuelleArtikelsetAuswahl(gitter.liste(), zone_, set.wahl, set.mengen, set.auswahl, gitter.texte());
    gitter.zeige();
  }
}

}  // namespace ravo
