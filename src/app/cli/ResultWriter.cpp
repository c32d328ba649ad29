#include "app/cli/ResultWriter.h"

#include <algorithm>
#include <iostream>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/ScopedValue.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Messages.h"
#include "platform/host/PartsList.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Berichte.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

constexpr std::string_view kProjectFile = "project.json";
/// Tells spreadsheets that a CSV file is UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string messagesText() {
  std::string text;
  for (const HostMessage& message : rkGetMessages()) {
    const std::string location = messageLocation(message);
    text += severityText(message.severity) + (location.empty() ? "" : " (" + location + ")") + ": " +
            std::string(trim(replaceAll(message.text, "\r", ""))) + '\n';
  }
  return text;
}

/// Lines up the values of information lines, "label:\t value $ unit", and drops repeated blank lines.
std::string plainText(const std::vector<std::string>& lines) {
  constexpr std::size_t kLabelWidth = 60;
  std::string text;
  for (const std::string& source : lines) {
    std::string line = replaceAll(replaceAll(source, "\r\n", " "), " $ ", " ");
    if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
      line.replace(tab, 1, kLabelWidth - std::min(kLabelWidth, characterCount(line.substr(0, tab))), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty() || !(text.empty() || text.ends_with("\n\n"))) text += line + '\n';
  }
  return text;
}

std::string reportText(CProElement& zone) {
  const Bericht report = sammleRaumBerichte(zone);
  const auto heading = [](const std::string& title) {
    return title + '\n' + std::string(characterCount(title), '=') + "\n\n";
  };
  return heading(zone.getDisplayName()) +
         replaceAll(getDruckverlustZusammenfassung(&zone) + getDruckverlustFehlertext(&zone), "\r", "") +
         '\n' + heading(tr("Druckverluste")) + plainText(report.links) + heading(tr("Einstellungen")) +
         plainText(report.rechts);
}

std::string planText(const CProElement& zone) {
  // The size at which the desktop program first shows a plan.
  constexpr double kZoom = 0.4;
  const std::unique_ptr<Plandokument> plan =
      erzeugePlandokument(getGlobalSettings()->getLuftmengenplanVersion());
  plan->init(&zone);
  plan->setZoomX(kZoom);
  plan->setZoomY(kZoom);
  plan->erstelle();
  return plan->getSVG();
}

std::string summaryLine(const CProElement& zone, const CLZentralgeraet& unit,
                        const CRAVOZentralgeraetSettingsElex& settings) {
  return formatText(tr("%s: %s, Zuluft %.0f m³/h bei %.1f Pa, Abluft %.0f m³/h bei %.1f Pa, %d Durchlässe"),
                    zone.getDisplayName(), MatGetArtikelKey(settings.getArtikelsetId(Abschnitt::Geraet)),
                    unit.getVolumenstrom(Seite::Zuluft), settings.getMaxStrangdruckverlust(Seite::Zuluft),
                    unit.getVolumenstrom(Seite::Abluft), settings.getMaxStrangdruckverlust(Seite::Abluft),
                    unit.descendants(Typ::Durchlass).count());
}

}  // namespace

Status ResultWriter::write() {
  const std::string projectPath = joinPath(folder_, kProjectFile);
  if (isSameFile(projectPath, input_)) {
    return Status::failure(
        formatText(tr("%s würde überschrieben; bitte einen anderen Ordner wählen."), input_));
  }
  if (Status status = createFolders(folder_); !status) return status;

  put("messages.txt", messagesText());
  int number = 0;
  for (CProElement* zone : sammleLueftungszonen()) writeZone(*zone, formatText("zone-%03d", ++number));
  put("parts-list.csv", std::string(kByteOrderMark) + partsListCsv(summarise(rkBuildPartsList())));
  note(rkSaveProject(projectPath));
  return status_;
}

void ResultWriter::writeZone(CProElement& zone, const std::string& subfolder) {
  const CLZentralgeraet* unit = getZentralgeraetDerZone(&zone);
  CRAVOZentralgeraetSettingsElex* settings = getZentralgeraetSettings(&zone, Uebernahme::Ausfuehren);
  if (!unit || !settings) {
    std::cout << formatText(tr("%s: nicht ausgelegt"), zone.getDisplayName()) << '\n';
    return;
  }
  note(createFolders(joinPath(folder_, subfolder)));

  // All zones write their balancing files under the same names, so each is fetched as it is shown.
  const ScopedValue collecting(prompts_.onOpenFile, [&](std::string_view path) {
    std::string content;
    note(readFile(path, content));
    put(joinPath(subfolder, fileNameOf(path)), content);
  });
  settings->berechneDruckverlusteUndAbgleich(/*csv=*/true);
  put(joinPath(subfolder, "report.txt"), reportText(zone));
  put(joinPath(subfolder, "plan.svg"), planText(zone));
  std::cout << subfolder << "  " << summaryLine(zone, *unit, *settings) << '\n';
}

void ResultWriter::put(const std::string& name, std::string_view content) {
  const std::string path = joinPath(folder_, name);
  note(isSameFile(path, input_) ? Status::failure(formatText(tr("%s wird nicht überschrieben."), input_))
                                : writeFile(path, content));
}

void ResultWriter::note(const Status& status) {
  if (status_ && !status) status_ = status;
}

bool designHasErrors() {
  if (std::ranges::count(rkGetMessages(), Severity::Error, &HostMessage::severity) > 0) return true;
  // Some errors are attached to their element only.
  const std::string prefix = tr("Fehler: ");
  return std::ranges::any_of(
      rkGetAktProjekt()->getAnlagenElement()->descendants(), [&](const CProElement& element) {
        return std::ranges::any_of(static_cast<const Netzelement&>(element).getMeldungen(),
                                   [&](const std::string& text) { return text.starts_with(prefix); });
      });
}

}  // namespace ravo
