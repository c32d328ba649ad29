// The flows and losses of one terminal, as each page and pane shows them.

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/ui/DataExchange.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/ui/dialogs/CRAVODialogDruckverlustAnzeige.h"
#include "ravo/ui/elements/CRAVODurchlassPage.h"
#include "ravo/ui/elements/Elementseite.h"
#include "ravo/ui/pages/CPageRaumRAVO.h"
#include "ravo/ui/pages/RaumlistenTest.h"

namespace ravo {
namespace {

using namespace testing;
using namespace RaumlistenSpalte;

constexpr int kVerlusteVolumenstrom = 3;

class Anzeigen : public RaumlistenTest {
 protected:
  /// The value of the information line that begins with the label, as the pane shows it, without its unit.
  /// After the line `ab`, when it is given.
  static std::string infowert(const std::vector<std::string>& zeilen, std::string_view label,
                              std::string_view ab = {}) {
    auto zeile = std::ranges::find(zeilen, ab);
    if (ab.empty()) zeile = zeilen.begin();
    for (; zeile != zeilen.end(); ++zeile) {
      if (!zeile->starts_with(label)) continue;
      const std::string wert = zeile->substr(zeile->find('\t') + 1);
      return std::string(trim(wert.substr(0, wert.find(" $ "))));
    }
    ADD_FAILURE() << "no information line " << label << " after " << ab;
    return {};
  }
};

/// Where the form of a display is given, each shows the value in its own form; every other display of the
/// same quantity shows what one of those shows. 46.5 m³/h tells the roundings apart.
TEST_F(Anzeigen, EachFlowAndLossReadsOnEveryPageAndPaneAsItsOtherDisplays) {
  oeffne();
  user.answers = {true};
  seite().choose(Liste::kBasis, "manuell");
  grid().edit(Raumvolumenstrom, zeile("Küche"), "46,5");
  CLDurchlass& kueche = *durchlaesse("Küche").at(0);
  ASSERT_EQ(kueche.getVolumenstrom(), 46.5);
  const double verlust = kueche.getDrosselDruckverlust(kNachAbgleich);
  ASSERT_NE(formatText("%.2f", verlust), numberText(verlust)) << "the loss tells the forms apart";

  // The forms that are given.
  const std::string ganz = "46";         // "%.0f", 46.5 being no more than 46.5 in binary
  const std::string aufgerundet = "47";  // the terminal page rounds half up
  const std::string zweiStellen = "46.50";
  const int zeileKueche = zeile("Küche");
  EXPECT_EQ(grid().text(Raumvolumenstrom, zeileKueche), ganz);
  EXPECT_EQ(grid().text(Ventilvolumenstrom, zeileKueche), ganz);
  grid().select(zeileKueche);
  EXPECT_EQ(infowert(host.infoRight, "Volumenstrom:"), zweiStellen);
  const std::string infoverlust = infowert(host.infoLeft, "Druckverlust, eingestellt:");
  EXPECT_EQ(infoverlust, formatText("%.2f", verlust));
  const std::string infoDurchlass = infowert(host.infoLeft, "Druckverlust Durchlass, Drosseln eingestellt:");

  const auto plan = erzeugePlandokument(globalSettings().getLuftmengenplanVersion());
  plan->init(&root());
  plan->erstelle();
  EXPECT_THAT(plan->getSVG(), HasSubstr(">" + ganz + " m³/h<"));

  // The forms that follow them.
  EXPECT_EQ(grid().text(Druckverlust, zeileKueche), infoverlust);
  const GridDriver raumseite =
      host.showPage<CPageRaumRAVO>(&elementNamed("Küche")).grid(CPageRaumRAVO::kGrid);
  EXPECT_EQ(raumseite.text(CPageRaumRAVO::kSpalteVolumenstrom, 0), ganz);

  Driver durchlassseite = host.showPage<CRAVODurchlassPage>(&kueche);
  EXPECT_EQ(kueche.getVolumenstrom(), 46.5) << "the room page, left untouched, rounded the room's flow";
  EXPECT_EQ(durchlassseite.text(Elementseite::kVolumenstrom), aufgerundet);
  host.expectWindow([&](Driver dialog) {
    EXPECT_THAT(dialog.grid(CRAVODialogDruckverlustAnzeige::kHauptGrid).column(kVerlusteVolumenstrom),
                Contains(zweiStellen));
    EXPECT_EQ(dialog.text(CRAVODialogDruckverlustAnzeige::kHauptSumme), infoDurchlass);
  });
  durchlassseite.click(Elementseite::kDruckverluste);
}

TEST_F(Anzeigen, EveryTerminalShowsItsFlowAndLossAlikeInBothListsAndTheInformation) {
  oeffne();
  int terminals = 0;
  for (const CProElement& raum : root().descendants(ProType::Room)) {
    const std::vector<CLDurchlass*> eigene = durchlaesse(raum.getName());
    if (eigene.empty()) continue;
    SCOPED_TRACE(raum.getName());
    const Texte raumseite = host.showPage<CPageRaumRAVO>(&raum)
                                .grid(CPageRaumRAVO::kGrid)
                                .column(CPageRaumRAVO::kSpalteVolumenstrom);
    zeige(root());
    const int erste = zeile(raum.getName());
    grid().select(erste);
    for (int index = 0; index < std::ssize(eigene); ++index) {
      const std::string block = "Durchlass:\t" + eigene[index]->getName();
      EXPECT_EQ(grid().text(Druckverlust, erste + index),
                infowert(host.infoLeft, "Druckverlust, eingestellt:", block));
      EXPECT_EQ(grid().text(Ventilvolumenstrom, erste + index), raumseite.at(index));
      ++terminals;
    }
  }
  EXPECT_EQ(terminals, 11);
}

}  // namespace
}  // namespace ravo
