#pragma once

// The columns of the catalog's tables. Flows are in m³/h, losses in Pa.

namespace ravo {

/// A row of a "Sets_…" table or of a device's "Bedienelemente": one set.
/// Connections are articles; two parts fit together when they name the same one.
namespace SetSpalte {
enum : int {
  Text = 0,
  Eingang = 1,
  Ausgang1 = 2,
  AnzahlAusgang1 = 3,
  Ausgang2 = 4,
  AnzahlAusgang2 = 5,
  MinVolumenstrom = 6,
  /// 0: no limit.
  MaxVolumenstrom = 7,
  Flags = 8,
  // Operating elements only.
  Bild = 9,
  Bezeichnung = 10,
};
}

/// A row of a set's content table: one article.
namespace SetArtikelSpalte {
enum : int {
  /// Rows of one group are alternatives; 0: no group.
  Gruppe = 0,
  /// Keys separated by ";". The article is needed only together with one of them.
  Fuehrungsartikel = 1,
  MinMenge = 2,
  MaxMenge = 3,
  /// -1 where the quantity is computed.
  Standardmenge = 4,
  MinVolumenstrom = 5,
  /// 0: no limit.
  MaxVolumenstrom = 6,
  Anschluesse = 7,
  /// Orders an element's throttles.
  Ordnung = 8,
  Flags = 9,
};
}

/// A row of "Presets".
namespace PresetSpalte {
enum : int { Name = 0, Beschreibung = 1, Bild = 2, Dezentral = 3, Luftgeschwindigkeit = 4 };
}

/// A row of a preset's own table: the sets that go with one device.
namespace PresetSetSpalte {
enum : int {
  Aussenluft = 0,
  Fortluft = 1,
  Sammelleitung = 2,
  Unterverteilung = 3,
  Raumverteilung = 4,
  Zentralverteiler = 5,
  Unterverteiler = 6,
};
}

/// The row "Einstellungen" of the node "Lueftung".
namespace EinstellungSpalte {
enum : int {
  Abgleichverfahren = 0,
  MaxVerteiler = 1,
  Stuecklistengliederung = 2,
  /// The air velocity in m/s for which the sets' flow limits are stated.
  Bezugsgeschwindigkeit = 3,
  Planversion = 4,
  Doppelkanal = 6,
};
}

/// The row "Druckverlusttoleranzen" of the node "Lueftung".
namespace ToleranzSpalte {
enum : int { AbsolutAktiv1 = 0, Prozent1 = 1, Absolut1 = 2, AbsolutAktiv2 = 3, Prozent2 = 4, Absolut2 = 5 };
}

/// A row of "RAVO_Pseudoartikel".
namespace PseudoartikelSpalte {
enum : int { EchterArtikel = 0, Text = 1 };
}

/// A row of "Kalkulation": a Kalkulationsart and a Kalkulationsbasis.
namespace KalkulationSpalte {
enum : int { Art = 0, Basis = 1 };
}

/// A line of an article's own table below "Kalkulation".
namespace KalkulationslinieSpalte {
enum : int {
  Schluessel = 0,
  /// The quantity or the factor; in a table of two keys, the second key.
  Wert = 1,
  ZweiterWert = 2,
  /// A formula line: the number of variables, then their names, then the formula.
  AnzahlVariablen = 0,
};
}

/// A row of "Setabhaengigkeiten".
namespace AbhaengigkeitSpalte {
enum : int {
  Artikel = 0,
  Set = 1,
  Bezugsset = 2,
  /// Keys separated by ";".
  Bezugsartikel = 3,
  Mengenform = 4,
  Art = 5,
  Zahlform = 6,
  /// Must be 0 for formulas and conditions.
  Reserviert = 7,
};
}

/// A line of a table below "Setabhaengigkeiten".
namespace AbhaengigkeitslinieSpalte {
enum : int { Formel = 0, Schwelle = 0, Ergebnis = 1 };
}

// The rows of the class tables below "Klassifizierung".

namespace DrosselSpalte {
enum : int { MinStellungZuluft = 0, MinStellungAbluft = 1, MaxStellungZuluft = 2, MaxStellungAbluft = 3 };
}
namespace KanalSpalte {
enum : int { MeterProStueck = 1, Linienstil = 2 };
}
/// The share of the set's connections that each further module adds.
namespace VerteilerSpalte {
enum : int { FaktorAusgang1 = 1, FaktorAusgang2 = 2 };
}
namespace DurchlassSpalte {
enum : int { Ventil = 1 };
}

/// A row of "Druckverluste\einfach", "Druckverluste\mehrfach" or "Zeta": the method code per side.
namespace MethodeSpalte {
enum : int { Zuluft = 0, Abluft = 1 };
}

/// A line of a side's table below "Druckverluste".
namespace DruckverlustSpalte {
enum : int {
  FormelEinfach = 0,
  /// "mehrfach": the key of the partner article, or the name of a throttle's setting.
  Bezeichnung = 0,
  FormelMehrfach = 1,
};
}

/// A row of "Zeta\Formteile".
namespace FormteilSpalte {
enum : int { ZetaZuluft = 0, ZetaAbluft = 1, QuerschnittCm2 = 2 };
}

/// A line of a "maxDruckverlust" table: one band of flows.
namespace SchallSpalte {
enum : int { BisVolumenstrom = 0, Formel = 1 };
}

/// A row of "StringTable".
namespace StringTableSpalte {
enum : int { Text = 0 };
}

}  // namespace ravo
