/*
 * Turns the plan's millimetre lengths into its unit and derives room column widths and colours.
 * Column widths are always calculated in pixels, with a metric of their own, and depend on which
 * kinds of room share the dwelling.
 */
#include "ravo/plan/model/Planmetrik.h"

#include "platform/common/Format.h"
#include "platform/host/CProElement.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/settings/CRAVORaumdatenElex.h"

namespace ravo {
namespace {

constexpr double kWohnungsbreiteMm = 50.5;
constexpr double kUeberstroembreiteMm = 13.5;

}  // namespace

const Raumbreiten::Spalten& Raumbreiten::belegteSpalten(const CProElement& wohnung) {
  auto [eintrag, neu] = spalten_.try_emplace(&wohnung);
  Spalten& spalten = eintrag->second;
  // The dwelling's rooms are read only on the first request. Later changes to them go unnoticed,
  // so the object should live no longer than one build.
  if (!neu) return spalten;
  for (const CProElement& raum : wohnung.children(ProType::Room)) {
    const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
    if (!daten) continue;
    const Raumart art = daten->getRaumart();
    // A room with both supply and extract air marks both columns.
    spalten.zuluft |= art == Raumart::Zuluft || art == Raumart::ZuAbluft;
    spalten.abluft |= art == Raumart::Abluft || art == Raumart::ZuAbluft;
    spalten.ueberstroem |= art == Raumart::Ueberstroem;
  }
  return spalten;
}

// Multiplying first keeps 1.8 mm at exactly 34.5 px, which rounds up.
double Planmetrik::mm(double wert) const {
  // For example, 50.5 mm gives 967.9 and thus 968 px; in millimetres the value passes unrounded.
  return inPixeln_ ? runden(wert * kPlanbreitePx / kPlanbreiteMm, 0) : wert;
}

std::string Planmetrik::text(double laenge) const { return formatText("%.1f%s", laenge, getEinheitText()); }

std::string Planmetrik::schrift(double millimeter) const {
  return formatText(inPixeln_ ? "%.0f" : "%.1f", mm(millimeter));
}

double Planmetrik::getMetrik75Px() const {
  // Always the pixel font size, 35, whatever this object's unit is. The sum is about 98.3 px,
  // which px() turns into about 5.13 mm for a millimetre plan.
  const double schrift = Planmetrik().getMetrik1_8();
  return px(0.5 * schrift + 75.0 + schrift / 6.0);
}

double Raumbreiten::getRaumbreite(const CProElement* raum) {
  const double ganz = Planmetrik().mm(kWohnungsbreiteMm);
  const double mitte = Planmetrik().mm(kUeberstroembreiteMm);
  // The full width is 968 px and the middle column 259 px, so each side column gets 354.5, rounded
  // to 355.
  const double nebenDerMitte = runden((ganz - mitte) / 2.0, 0);
  const CRAVORaumdatenElex* daten = getRaumdaten(raum);
  if (!daten || !raum->getParent()) return nebenDerMitte;
  if (daten->getRaumart() == Raumart::Ueberstroem) return mitte;

  const Spalten& spalten = belegteSpalten(*raum->getParent());
  if (!spalten.zuluft && !spalten.abluft) return nebenDerMitte;
  const double frei = spalten.ueberstroem ? ganz - mitte : ganz;
  // A lone supply or extract column takes all the free width: 709 px beside an overflow column,
  // 968 px without one. If both exist they share it, so without an overflow column each gets 484
  // px.
  return spalten.zuluft && spalten.abluft ? runden(frei / 2.0, 0) : frei;
}

std::string_view getRaumfarbe(Raumart art) {
  if (art == Raumart::Zuluft) return "rgb(255,159,127)";
  return art == Raumart::Abluft ? "rgb(255,255,184)" : "rgb(255,255,255)";
}

std::string_view getStrangfarbe(Seite luftseite, Strangseite seite) {
  if (seite == Strangseite::Aussen) return luftseite == Seite::Zuluft ? "#00FD00" : "#CF4F00";
  return luftseite == Seite::Zuluft ? "#FF0000" : "#FFB300";
}

}  // namespace ravo
