/*
 * Connects the settings to the design functions by handing them an object that forwards each step.
 */
#include "ravo/design/Auslegung.h"

namespace ravo {
namespace {

class Auslegung final : public Auslegungsschritte {
 public:
  void netzAuslegen(Zonenebene alteEbene, Zonenebene neueEbene, Auslegungsanlass anlass) override {
    // The qualifier is needed: without it the name would find this method itself.
    ravo::netzAuslegen(alteEbene, neueEbene, anlass);
  }
  void verlegeDurchlaesseInIhreZone() override { ravo::verlegeDurchlaesseInIhreZone(); }
  void berechneDruckverlusteUndAbgleich(CRAVOZentralgeraetSettingsElex& zone, bool csv) override {
    ravo::berechneDruckverlusteUndAbgleich(zone, csv);
  }
  void pruefeAbgleich(CRAVOZentralgeraetSettingsElex& zone) override { ravo::pruefeAbgleich(zone); }
};

}  // namespace

void installiereAuslegung() {
  // Static, so that the pointer handed over stays valid after the return.
  static Auslegung schritte;
  setAuslegung(&schritte);
}

}  // namespace ravo
