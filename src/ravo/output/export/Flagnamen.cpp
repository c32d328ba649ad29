#include "ravo/output/export/Flagnamen.h"

#include <algorithm>

#include "platform/common/Translation.h"
#include "platform/workbook/Workbook.h"

namespace ravo {
namespace {

constexpr Artikelflagname kArtikelflags[] = {
    {ArtikelFlag::Defaultauswahl, "Defaultauswahl", 14.0},
    {ArtikelFlag::AnzahlAenderbar, "Anzahl änderbar", 15.0},
    {ArtikelFlag::Zuluft, "Zuluft", Worksheet::kDefaultWidth},
    {ArtikelFlag::Abluft, "Abluft", Worksheet::kDefaultWidth},
    {ArtikelFlag::AnzahlBerechnen, "Anzahl berechnen", 17.0},
    {ArtikelFlag::Alternativartikel, "Alternativartikel", 16.0},
    {ArtikelFlag::Erdwaerme, "Erdwärmeübertragung", 20.0},
    {ArtikelFlag::Druckverlustrelevant, "Druckverlustrelevant", 19.0},
    {ArtikelFlag::Wanddurchfuehrung, "für Wanddurchführung geeignet", 21.0},
    {ArtikelFlag::Flachdachdurchfuehrung, "für Flachdachdurchführung geeignet", 21.0},
    {ArtikelFlag::Schraegdachdurchfuehrung, "für Schrägdachdurchführung geeignet", 22.0},
    {ArtikelFlag::Kuechendurchlass, "Küchendurchlass", 15.0},
    {ArtikelFlag::Fussbodendurchlass, "Fußbodendurchlass", 18.0},
    {ArtikelFlag::Deckendurchlass, "Deckendurchlass", 15.0},
    {ArtikelFlag::EinfacherDruckverlust, "einfacher Druckverlust", 12.0},
    {ArtikelFlag::EinstellungsabhaengigerDruckverlust, "einstellungsabhängiger Druckverlust", 21.0},
    {ArtikelFlag::ErpLabel, "Artikel ist relevant für das ErP-Label", 18.0},
    {ArtikelFlag::DruckverlustAusgang1, "Druckverlust für 1 Anschluss an Ausgang 1", 25.0},
    {ArtikelFlag::DruckverlustAusgang2, "Druckverlust für 1 Anschluss an Ausgang 2", 25.0},
    {ArtikelFlag::BelegtZweiAnschluesse,
     "Artikel belegt zwei Anschlüsse an Ausgang 2; für Artikel, deren Druckverlust von Einzelvolumenströmen "
     "abhängig ist",
     22.0},
    {ArtikelFlag::Drossel, "Drossel", 32.0},
    {ArtikelFlag::Durchgaengig, "Bauteil ist durchgängig", 7.0},
    {ArtikelFlag::VolumenstromAusgang1, "abhängig vom Volumenstrom an Ausgang 1", 11.0},
    {ArtikelFlag::VolumenstromAusgang2, "abhängig vom Volumenstrom an Ausgang 2", 26.0},
    {ArtikelFlag::AnschluesseAusgang1, "abhängig von Anzahl belegter Anschlüsse am Ausgang 1", 26.0},
    {ArtikelFlag::AnschluesseAusgang2, "abhängig von Anzahl belegter Anschlüsse am Ausgang 2", 27.0},
    {ArtikelFlag::AnschluesseEingang, "abhängig von Anzahl belegter Anschlüsse am Eingang", 27.0},
};

constexpr Setflagname kSetflags[] = {
    {SetFlag::AussenFortluft, "Außen-/Fortluft"},
    {SetFlag::Sammelleitung, "Sammelleitung"},
    {SetFlag::Unterverteilung, "Unterverteilung"},
    {SetFlag::Raumverteilung, "Raumverteilung"},
    {SetFlag::Zentralverteiler, "Zentralverteiler"},
    {SetFlag::Unterverteiler, "Unterverteiler"},
    {SetFlag::Wanddurchfuehrung, "Wanddurchführung"},
    {SetFlag::Flachdachdurchfuehrung, "Flachdachdurchführung"},
    {SetFlag::Schraegdachdurchfuehrung, "Schrägdachdurchführung"},
    {SetFlag::Zuluft, "Zuluft"},
    {SetFlag::Abluft, "Abluft"},
    {SetFlag::DezentraleVerteilung, "Dezentrale Verteilung"},
    {SetFlag::Erdwaerme, "Luft-/Erdwärmeübertragung"},
    {SetFlag::ErzeugeBauteil, "Erzeuge Bauteil an Außen-/Fortluft"},
    {SetFlag::Bauteilset, "Außen-/Fortluftbauteilset"},
    {SetFlag::KombinierteAussenFortluft, "Kombinierte Außen-/Fortluft"},
    {SetFlag::Sensoren, "Set enthält Sensoren"},
    {SetFlag::Ungueltig, "Set ist nicht mehr gültig!"},
    {SetFlag::EigeneDrosseln, ""},
};

}  // namespace

std::span<const Artikelflagname> artikelflagnamen() { return kArtikelflags; }

std::span<const Setflagname> setflagnamen() { return kSetflags; }

namespace {

template <class Flag, class Eintrag>
std::string nameIn(std::span<const Eintrag> eintraege, Flag flag) {
  const auto gefunden = std::ranges::find(eintraege, flag, &Eintrag::flag);
  return gefunden == eintraege.end() || gefunden->name.empty() ? std::string() : tr(gefunden->name);
}

}  // namespace

std::string getArtikelFlagName(ArtikelFlag flag) { return nameIn(artikelflagnamen(), flag); }

std::string getSetFlagName(SetFlag flag) { return nameIn(setflagnamen(), flag); }

}  // namespace ravo
