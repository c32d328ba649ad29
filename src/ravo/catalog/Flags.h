#pragma once

#include <cstdint>

#include "ravo/catalog/Seite.h"

namespace ravo {

/// What a set says about one of its articles (SetArtikelSpalte::Flags).
enum class enRAVOFlagsArtikeluebersicht : std::uint32_t {
  AnzahlAenderbar = 0x1,
  Defaultauswahl = 0x2,
  Zuluft = 0x4,
  Abluft = 0x8,
  AnzahlBerechnen = 0x10,
  Druckverlustrelevant = 0x20,
  // Depends on the number of occupied connections at that place.
  AnschluesseAusgang1 = 0x40,
  AnschluesseAusgang2 = 0x80,
  AnschluesseEingang = 0x100,
  Wanddurchfuehrung = 0x200,
  Flachdachdurchfuehrung = 0x400,
  Kuechendurchlass = 0x800,
  Fussbodendurchlass = 0x1000,
  Deckendurchlass = 0x2000,
  Schraegdachdurchfuehrung = 0x4000,
  EinfacherDruckverlust = 0x8000,
  EinstellungsabhaengigerDruckverlust = 0x10000,
  // The loss is that of one connection at that outlet.
  DruckverlustAusgang1 = 0x20000,
  DruckverlustAusgang2 = 0x40000,
  /// Takes up two connections at outlet 2; its loss depends on the single flows.
  BelegtZweiAnschluesse = 0x80000,
  Drossel = 0x100000,
  Durchgaengig = 0x200000,
  /// Takes part in the calculation, but is neither shown, ordered nor exported.
  Verborgen = 0x400000,
  /// Connections that are closed by a blanking cover do not count for its quantity.
  OhneBlinddeckel = 0x800000,
  Alternativartikel = 0x1000000,
  Erdwaerme = 0x2000000,
  // Its flow range is held against the flow at that outlet.
  VolumenstromAusgang1 = 0x4000000,
  VolumenstromAusgang2 = 0x8000000,
  ErpLabel = 0x10000000,
  /// Listed by the element above, where fractions of a piece add up before they are rounded.
  NachObenGeben = 0x20000000,
  /// A duct that takes two outlets of its distributor.
  Doppelkanal = 0x40000000,
};

/// What a set can be used for (SetSpalte::Flags).
enum class enRAVOFlagsSetsUebersicht : std::uint32_t {
  AussenFortluft = 0x1,
  Sammelleitung = 0x2,
  Unterverteilung = 0x4,
  Raumverteilung = 0x8,
  Zentralverteiler = 0x10,
  Unterverteiler = 0x20,
  Wanddurchfuehrung = 0x40,
  Flachdachdurchfuehrung = 0x80,
  Zuluft = 0x100,
  Abluft = 0x200,
  Schraegdachdurchfuehrung = 0x400,
  DezentraleVerteilung = 0x800,
  Erdwaerme = 0x1000,
  /// The outdoor or exhaust leg gets a component element.
  ErzeugeBauteil = 0x2000,
  /// Belongs to such a component.
  Bauteilset = 0x4000,
  KombinierteAussenFortluft = 0x8000,
  Sensoren = 0x10000,
  /// No longer available.
  Ungueltig = 0x20000,
  /// The distributor throttles its outlets itself, so what hangs on it has no throttle in its duct.
  EigeneDrosseln = 0x40000,
};

using ArtikelFlag = enRAVOFlagsArtikeluebersicht;
using SetFlag = enRAVOFlagsSetsUebersicht;

/// A combination of flags of one kind.
template <class Flag>
class Flagwort {
 public:
  constexpr Flagwort() = default;
  constexpr Flagwort(Flag flag) : bits_(static_cast<std::uint32_t>(flag)) {}
  constexpr explicit Flagwort(std::uint32_t bits) : bits_(bits) {}

  /// Holds every flag of the mask; true for an empty mask.
  constexpr bool hat(Flagwort maske) const { return (bits_ & maske.bits_) == maske.bits_; }
  /// Holds at least one flag of the mask.
  constexpr bool hatEines(Flagwort maske) const { return (bits_ & maske.bits_) != 0; }
  constexpr bool leer() const { return bits_ == 0; }
  constexpr std::uint32_t bits() const { return bits_; }

  constexpr Flagwort& operator|=(Flagwort andere) { return *this = *this | andere; }
  friend constexpr Flagwort operator|(Flagwort a, Flagwort b) { return Flagwort(a.bits_ | b.bits_); }
  friend constexpr Flagwort operator&(Flagwort a, Flagwort b) { return Flagwort(a.bits_ & b.bits_); }
  friend constexpr bool operator==(Flagwort, Flagwort) = default;

 private:
  std::uint32_t bits_ = 0;
};

using ArtikelFlags = Flagwort<ArtikelFlag>;
using SetFlags = Flagwort<SetFlag>;

constexpr ArtikelFlags operator|(ArtikelFlag a, ArtikelFlag b) { return ArtikelFlags(a) | ArtikelFlags(b); }
constexpr SetFlags operator|(SetFlag a, SetFlag b) { return SetFlags(a) | SetFlags(b); }

constexpr ArtikelFlag artikelFlagDerSeite(Seite seite) {
  return seite == Seite::Zuluft ? ArtikelFlag::Zuluft : ArtikelFlag::Abluft;
}
constexpr SetFlag setFlagDerSeite(Seite seite) {
  return seite == Seite::Zuluft ? SetFlag::Zuluft : SetFlag::Abluft;
}

}  // namespace ravo
