#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/CSvgView.h"
#include "ravo/design/bearbeitung/Kanalstrang.h"

namespace ravo {

class Plandokument;

/// The page that shows a zone's air-volume plan and turns clicks on it into edits. Every refresh draws the
/// plan anew, writes it to a file and loads that; a PNG picture of it follows beside the file.
class Planansicht : public CSvgView {
 public:
  static constexpr double kStandardzoom = 0.4;

  ~Planansicht() override;

  /// For a view that is never shown: see oeffneLuftmengenplan().
  Status zeichneFuerDruck(const CProElement& zone, std::string& bild);

  /// Null while no plan is shown.
  const Plandokument* getPlan() const { return plan_.get(); }
  double getZoom() const { return zoom_; }

 protected:
  /// What differs between the plan versions.
  struct Variante {
    int version = 1;
    /// The length dialog of an extract run opens a tenth of it further left.
    double schriftgroesse = 0.0;
    /// Fitting the plan into the page takes the nearest whole percent, or else the one below.
    bool rundetZoom = false;
    /// Whether each confirmed length is calculated and drawn before the next is asked for.
    bool zeichnetJedeLaengeNeu = false;
  };

  explicit Planansicht(const Variante& variante);

 private:
  // Building and files (ansicht/Aufbau.cpp).
  void DoDataExchange(CDataExchange& dx) override;
  void OnDocumentComplete() override;
  /// After an edit or a change of zoom. What was marked is calculated first.
  void zeichneNeu();
  std::string ermittleDateiname(const CProElement& wurzel) const;
  void erzeugeSVG(const CProElement& wurzel);
  void zeigeLuftmengenplan();
  void loescheTemporaereDateien() const;
  /// Beside the plan's file.
  Status speichereBild(std::string_view pfad) const;

  // The context menu (ansicht/Befehle.cpp).
  void OnContextMenu(CPoint at) override;
  void OnZoomGesture() override;
  bool liegtIn(const CProElement& element, CPoint punkt) const;
  bool fuegeDurchlassEin(CPoint punkt);
  bool loescheDurchlassBei(CPoint punkt);
  void schliesseBearbeitungAb();
  void passeInSeiteEin();
  void setzeZoomfaktor(double zoom);

  // Links (ansicht/Auswahl.cpp).
  void OnLinkClicked(const std::string& anchor) override;
  void waehleElement(ElementId id);
  void zeigeMeldungen(ElementId id);

  // Editing duct lengths (ansicht/Kanallaengen.cpp).
  void bearbeiteKanallaenge(Strangkennung erster);
  /// Scrolls to the run's label and gives the screen point for its dialog.
  CPoint zeigeStrang(Strangkennung strang);
  /// Shows the run's present length and takes its highlight away.
  void verlasseStrang(Strangkennung strang);
  void faerbeKanal(Strangkennung strang, std::string_view farbe);
  /// In the order of the air flow; the first run follows the last.
  std::optional<Strangkennung> getNaechstenStrang(Strangkennung strang) const;

  Variante variante_;
  bool druck_ = false;
  std::unique_ptr<Plandokument> plan_;
  /// Why the last plan drawn has no file.
  Status schreibfehler_;
  double zoom_ = kStandardzoom;
  /// Where the view scrolls to after each load.
  CPoint scrollposition_;
};

}  // namespace ravo
