#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/print/PrintResolution.h"
#include "ravo/catalog/Bilder.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/plan/view/Planansicht.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

constexpr const char* kHilfeseite = "Lueftung/Support/HilfeLuftmengenplan.svg";

/// A plan needs a room, and a ventilation concept that the module can design.
bool hatPlan(const CProElement& wurzel) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&wurzel, Uebernahme::Ausfuehren);
  return wurzel.getNextElement(ProType::Room, nullptr) && zone && zone->pruefeAuslegungProNutzungseinheit();
}

}  // namespace

Planansicht::Planansicht(const Variante& variante) : variante_(variante) {}

Planansicht::~Planansicht() = default;

Status Planansicht::zeichneFuerDruck(const CProElement& zone, std::string& bild) {
  druck_ = true;
  setElement(&zone);
  UpdatePage(Exchange::Load);
  bild.clear();
  if (!schreibfehler_ || !plan_) return schreibfehler_;
  const std::string pfad = plan_->getDateipfad(".png");
  if (Status status = speichereBild(pfad); !status) return status;
  bild = pfad;
  return {};
}

void Planansicht::DoDataExchange(CDataExchange& dx) {
  if (dx.saving()) return;
  const WaitCursor warten;
  plan_.reset();
  schreibfehler_ = {};
  const CProElement* wurzel = getElement();
  if (!wurzel || !hatPlan(*wurzel)) {
    loescheTemporaereDateien();
    return Navigate(rkGetDatenPfad() + kHilfeseite);
  }
  if (!getZentralgeraetDerZone(wurzel)) loescheTemporaereDateien();
  erzeugeSVG(*wurzel);
  zeigeLuftmengenplan();
}

void Planansicht::zeichneNeu() {
  if (rkGetAktProjekt()->isOutOfDate()) {
    rkFlushUpdates();  // Ends by refreshing this page.
  } else {
    UpdatePage(Exchange::Load);
  }
}

std::string Planansicht::ermittleDateiname(const CProElement& wurzel) const {
  const std::string ort = wurzel.getType() == ProType::Project ? tr("Gebaeude") : wurzel.getName();
  const std::string name = tr("Luftmengenplan_") + replaceAll(replaceAll(ort, "/", "_"), "\\", "_");
  // A print needs the pictures of all zones at once, and zones often share a name.
  return druck_ ? formatText("Druck_%d_%s", wurzel.getId(), name) : name;
}

void Planansicht::erzeugeSVG(const CProElement& wurzel) {
  std::unique_ptr<Plandokument> plan = erzeugePlandokument(variante_.version);
  plan->init(&wurzel);
  plan->setName(ermittleDateiname(wurzel));
  plan->setDruck(druck_);
  plan->setZoomX(zoom_);
  plan->setZoomY(zoom_);
  plan->erstelle();
  Status geschrieben = plan->schreibeSVG();
  if (geschrieben) {
    plan_ = std::move(plan);
  } else if (plan->istErstellt()) {
    // A zone with nothing to draw has no plan, which is no failure.
    schreibfehler_ = std::move(geschrieben);
  }
}

void Planansicht::zeigeLuftmengenplan() {
  Navigate(plan_ ? plan_->getDateipfad() : std::string());
  if (document().size().empty()) plan_.reset();
}

void Planansicht::loescheTemporaereDateien() const {
  if (druck_) return;
  loescheDateienMitEndung(getPlanOrdner(), "svg");
  loescheDateienMitEndung(getPlanOrdner(), "png");
}

void Planansicht::OnDocumentComplete() {
  ScrollTo(scrollposition_);
  // The page is shown from its own file, whether or not the picture beside it could be written.
  if (plan_) static_cast<void>(speichereBild(plan_->getDateipfad(".png")));
}

Status Planansicht::speichereBild(std::string_view pfad) const {
  // A print needs no more pixels than its page can show; the page on screen shows the plan at its size.
  return document().savePicture(pfad, druck_ ? pagePictureBound() : CSize{});
}

}  // namespace ravo
