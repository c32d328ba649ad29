/*
 * Keeps the result of one plan build and answers questions about it. A build replaces the whole
 * drawing at once, and the queries read only that drawing, converting its plan units to document
 * pixels on the way out. The settings have to be made after init, which resets them, and before
 * the build.
 */
#include "ravo/plan/model/Plandokument.h"

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"

namespace ravo {

void Plandokument::init(const CProElement* wurzel) {
  wurzel_ = wurzel ? wurzel->getId() : 0;
  name_ = kStandardname;
  druck_ = false;
  zoomX_ = 1.0;
  zoomY_ = 1.0;
  zeichnung_ = {};
}

void Plandokument::erstelle() {
  // Only the id is kept between calls, so the root is looked up afresh; if it is gone, the last
  // drawing gives way to an empty one.
  CProElement* wurzel = rkGetElementById(wurzel_);
  zeichnung_ = wurzel ? zeichne(*wurzel) : Zeichnung();
}

std::string Plandokument::getSVG() const {
  return istErstellt() ? join(zeichnung_.svg.zeilen(), "\n") + '\n' : std::string();
}

Status Plandokument::schreibeSVG() const {
  const std::string pfad = getDateipfad();
  // Comes before the checks, so that a failed write leaves no outdated plan behind.
  removeFile(pfad);
  if (!istErstellt()) return Status::failure(tr("Für dieses Element gibt es keinen Luftmengenplan."));
  if (Status status = createFolders(getPlanOrdner()); !status) return status;
  return writeFile(pfad, getSVG());
}

std::string Plandokument::getDateipfad(std::string_view endung) const {
  return (getPlanOrdner() + safeFileName(name_)).append(endung);
}

std::optional<Planrechteck> Plandokument::getFlaeche(ElementId id) const {
  const auto eintrag = zeichnung_.flaechen.find(id);
  if (eintrag == zeichnung_.flaechen.end()) return std::nullopt;
  // With a scale of 0.5 and a shift of 10, an x of 90 becomes 50 and a width of 40 becomes 20.
  return zeichnung_.abbildung(eintrag->second);
}

std::optional<Strangeintrag> Plandokument::getStrang(ElementId id, Seite seite) const {
  const Strangtabelle& tabelle = seite == Seite::Zuluft ? zeichnung_.zuluft : zeichnung_.abluft;
  const auto eintrag = tabelle.find(id);
  if (eintrag == tabelle.end()) return std::nullopt;
  // Only the label's position is converted; the length is passed on as it is.
  return Strangeintrag{eintrag->second.laenge, zeichnung_.abbildung(eintrag->second.beschriftung)};
}

double Plandokument::getMassstab() const { return toDouble(formatText("%.2f", getZoomX())); }

void Plandokument::beginneSeite(double breite, double hoehe, std::string_view einheit, Zeichnung& zeichnung) {
  zeichnung.breite = breite;
  zeichnung.hoehe = hoehe;
  zeichnung.svg.schreibe(R"(<svg width="%.1f%s" height="%.1f%s" xmlns="http://www.w3.org/2000/svg" )"
                         R"(xmlns:xlink="http://www.w3.org/1999/xlink">)",
                         breite, einheit, hoehe, einheit);
}

std::string getPlanOrdner() { return tempFolder() + "LuftmengenplanSVG/"; }

}  // namespace ravo
