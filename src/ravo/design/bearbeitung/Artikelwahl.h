#pragma once

#include "ravo/catalog/Typen.h"

namespace ravo {

struct CRAVOArtikel;

/// Chooses `neu` in the group of an article of a list, and gives whether it is one of the group's articles.
/// A choice outside the group is kept all the same: the next evaluation takes the group's first article.
/// The quantity entered for the article chosen before passes to the new one if `mengeFolgtImmer`, else
/// only within the new one's limits. An article of no group chooses nothing.
bool waehleArtikel(const CRAVOArtikel& artikel, ArtikelHandle neu, bool mengeFolgtImmer, MengenMap& mengen,
                   AuswahlMap& auswahl);

}  // namespace ravo
