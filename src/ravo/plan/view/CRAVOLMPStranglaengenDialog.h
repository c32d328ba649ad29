#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ui/CDialogExt.h"
#include "ravo/design/bearbeitung/Kanalstrang.h"

namespace ravo {

/// The lengths and bend counts of one duct run, in a small window beside its label in the plan. A value is
/// written, and the project marked, when its field is left, on Enter, and on a click outside, which closes
/// the window. Enter writes what the fields hold: it applies neither the minimum length nor the rule of
/// pairs.
class CRAVOLMPStranglaengenDialog : public CDialogExt {
 public:
  enum Control {
    kLaenge1 = 1022,
    kBogenA = 1023,
    kBogenB = 1024,
    kLaenge2 = 1026,
    kDetails = 1032,
    kBildA = 1070,
    kBildB = 1072,
  };

  /// Opens to the right of the screen point `ort`, or to its left where it would cross `rechteGrenze`.
  CRAVOLMPStranglaengenDialog(Strangkennung strang, CPoint ort, int rechteGrenze);

  /// The screen point of the click that has closed the window, if one has.
  std::optional<CPoint> getKlickAusserhalb() const { return klickAusserhalb_; }

 private:
  struct Zahlenfeld {
    int id = 0;
    double wert = 0.0;
    /// What the run held when the field was filled.
    double gespeichert = 0.0;

    bool istGeaendert() const { return wert != gespeichert; }
  };
  struct Laenge : Zahlenfeld {
    int port = 0;
  };
  struct Bogen : Zahlenfeld {
    int bildknopf = 0;
    /// Not yet translated.
    std::string_view titel;
    /// 0 when the run has no such bend.
    ArtikelHandle artikel = 0;
    std::string bild{};
  };

  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  bool PreTranslateMessage(const KeyEvent& event) override;
  void OnOK() override;
  void OnClickOutside(CPoint at) override;
  void OnKillfocusLaenge();
  void OnKillfocusBogen(Bogen& bogen);
  void OnBogentyp(const Bogen& bogen);
  void OnDetails();

  void leseLaengen(Kanalstrang& strang, const CRAVOArtikelliste& liste);
  void leseBoegen(Kanalstrang& strang, const CRAVOArtikelliste& liste);
  /// What the user has typed, else the stored value; nothing for a text that is no number.
  std::optional<double> leseEingabe(const Zahlenfeld& feld) const;
  /// Writes the lengths that the fields hold; false when one of them could not be taken.
  bool uebernehmeLaengen();
  void schreibeBoegen();
  bool istMengeZulaessig(double menge) const;
  std::unique_ptr<Kanalstrang> strang() const { return erzeugeKanalstrang(kennung_); }

  Strangkennung kennung_;
  CPoint ort_;
  int rechteGrenze_;
  std::array<Laenge, 2> laengen_;
  std::array<Bogen, 2> boegen_;
  std::optional<CPoint> klickAusserhalb_;
};

}  // namespace ravo
