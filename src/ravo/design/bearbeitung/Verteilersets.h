#pragma once

#include <optional>

#include "ravo/catalog/Typen.h"

// The sets of a distributor, and the entries in its article lists. Each marks the project as changed.

namespace ravo {

class CLVerteiler;
struct SetTeil;

/// Another distributor set: the module is chosen by the flow again, and the choices and throttles of the
/// old set, and those of the terminals below, are dropped.
void wechsleVerteilerset(CLVerteiler& verteiler, ArtikelHandle set);
/// Another set for the feed duct: the choices and throttles of both lists are dropped.
void wechsleZuleitungsset(CLVerteiler& verteiler, ArtikelHandle set);

/// An entry in one of the distributor's lists: the duct length or quantity that was stored, and whether an
/// article was chosen rather than a quantity typed. A module chosen by hand stays chosen; the throttles of
/// the list and of the distributor above are placed anew.
struct Verteilereingabe {
  ArtikelHandle artikel = 0;
  std::optional<double> menge;
  std::optional<double> kanallaenge;
  bool gewaehlt = false;
};
void uebernehmeVerteilereingabe(CLVerteiler& verteiler, SetTeil& teil, const Verteilereingabe& eingabe);

}  // namespace ravo
