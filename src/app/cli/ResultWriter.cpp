#include "app/cli/ResultWriter.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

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

namespace fs = std::filesystem;

constexpr std::string_view kProjectFile = "project.json";
constexpr std::string_view kMessagesFile = "messages.txt";
constexpr std::string_view kPartsListFile = "parts-list.csv";
constexpr std::string_view kZonePrefix = "zone-";
/// Tells spreadsheets that a CSV file is UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The host's messages, after the failures that the run has reported, which the host's list does not hold.
std::string messagesText(const std::vector<std::string>& failures) {
  std::string text;
  for (const std::string& failure : failures) text += severityText(Severity::Error) + ": " + failure + '\n';
  for (const HostMessage& message : rkGetMessages()) {
    const std::string location = messageLocation(message);
    text += withoutControlCharacters(oneLine(severityText(message.severity) +
                                             (location.empty() ? "" : " (" + location + ")") + ": " +
                                             message.text)) +
            '\n';
  }
  return text;
}

/// Lines up the values of information lines, "label:\t value $ unit", and drops repeated blank lines.
std::string plainText(const std::vector<std::string>& lines) {
  constexpr std::size_t kLabelWidth = 60;
  std::string text;
  for (const std::string& source : lines) {
    // A name may hold a line break of its own.
    std::string line = replaceAll(oneLine(source), " $ ", " ");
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
  return withoutControlCharacters(
      heading(oneLine(zone.getDisplayName())) +
      replaceAll(getDruckverlustZusammenfassung(&zone) + getDruckverlustFehlertext(&zone), "\r", "") + '\n' +
      heading(tr("Druckverluste")) + plainText(report.links) + heading(tr("Einstellungen")) +
      plainText(report.rechts));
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
  std::string device = getLueftungsgeraetText(&zone);
  if (device.empty()) device = MatGetArtikelKey(settings.getArtikelsetId(Abschnitt::Geraet));
  return withoutControlCharacters(oneLine(formatText(
      tr("%s: %s, Zuluft %.0f m³/h bei %.1f Pa, Abluft %.0f m³/h bei %.1f Pa, %d Durchlässe"),
      zone.getDisplayName(), device, unit.getVolumenstrom(Seite::Zuluft),
      settings.getMaxStrangdruckverlust(Seite::Zuluft), unit.getVolumenstrom(Seite::Abluft),
      settings.getMaxStrangdruckverlust(Seite::Abluft), unit.descendants(Typ::Durchlass).count())));
}

bool isZoneFolderName(std::string_view name) {
  constexpr std::size_t kDigits = 3;
  if (!name.starts_with(kZonePrefix) || name.size() < kZonePrefix.size() + kDigits) return false;
  return std::ranges::all_of(name.substr(kZonePrefix.size()), [](char c) { return c >= '0' && c <= '9'; });
}

/// What a run writes into a zone's folder: the report, the plan and the files of the balancing stages.
bool isZoneResult(std::string_view name) {
  return name == "report.txt" || name == "plan.svg" ||
         (name.starts_with("Abgleich_") && name.ends_with(".csv"));
}

std::vector<fs::path> zoneFolders(const std::string& folder) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (isZoneFolderName(entry->path().filename().string())) folders.push_back(entry->path());
  }
  return folders;
}

/// An earlier run's zone folder is RAVO's to empty only when it is a real folder that holds nothing but
/// files of a run.
bool holdsOnlyResults(const fs::path& zone) {
  std::error_code error;
  if (fs::symlink_status(zone, error).type() != fs::file_type::directory) return false;
  for (fs::directory_iterator entry(zone, error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file() || entry->is_symlink() || !isZoneResult(entry->path().filename().string()))
      return false;
  }
  return !error;
}

Status checkEarlierZoneFolder(const fs::path& zone) {
  if (holdsOnlyResults(zone)) return {};
  return Status::failure(formatText(
      tr("%s ist kein Ordner oder enthält Dateien, die nicht von RAVO stammen; bitte einen anderen "
         "Ordner wählen."),
      zone.string()));
}

}  // namespace

Status ResultWriter::write() {
  const std::string projectPath = joinPath(folder_, kProjectFile);
  if (isSameFile(projectPath, input_)) {
    return Status::failure(
        formatText(tr("%s würde überschrieben; bitte einen anderen Ordner wählen."), input_));
  }
  if (Status status = createFolders(folder_); !status) return status;
  if (Status status = folderLock_.take(folder_, FolderLock::Use::Alone); !status) return status;
  // Drafts that a killed run left are RAVO's own, but only in its folders, not behind a link.
  removeLeftDrafts(folder_, input_);
  for (const fs::path& zone : zoneFolders(folder_)) {
    std::error_code ignored;
    if (fs::symlink_status(zone, ignored).type() == fs::file_type::directory)
      removeLeftDrafts(zone.string(), input_);
    if (Status status = checkEarlierZoneFolder(zone); !status) return status;
  }

  put(std::string(kMessagesFile), messagesText(prompts_.failures()));
  int number = 0;
  for (CProElement* zone : sammleLueftungszonen()) {
    writeZone(*zone, formatText("%s%03d", kZonePrefix, ++number));
  }
  put(std::string(kPartsListFile), std::string(kByteOrderMark) + partsListCsv(summarise(rkBuildPartsList())));
  if (Status fits = rkCheckProjectFitsItsFile(); fits) {
    put(std::string(kProjectFile), rkProjectText());
  } else {
    note(fits);
  }
  if (status_) note(checkEarlierZonesCanGo());
  if (status_) note(generation_.commit());
  if (status_) note(removeEarlierResults());
  if (status_) {
    std::cout << lines_;
  } else {
    removeResultsOfFailedRun();
  }
  return status_;
}

void ResultWriter::writeZone(CProElement& zone, const std::string& subfolder) {
  const CLZentralgeraet* unit = getZentralgeraetDerZone(&zone);
  CRAVOZentralgeraetSettingsElex* settings = getZentralgeraetSettings(&zone, Uebernahme::Ausfuehren);
  if (!unit || !settings) {
    lines_ +=
        withoutControlCharacters(oneLine(formatText(tr("%s: nicht ausgelegt"), zone.getDisplayName()))) +
        '\n';
    return;
  }
  if (!status_) return;
  if (Status status = createSubfolder(folder_, subfolder); !status) {
    note(status);
    return;
  }
  zones_.insert(subfolder);

  const Status before = status_;
  status_ = {};
  {
    // All zones make their balancing files under the same names, so each goes into its zone's folder. A stage
    // may be made again; only its last state is written.
    std::map<std::string, std::string, std::less<>> balancing;
    const ScopedValue collecting(prompts_.onTakeFile, [&](std::string_view name, std::string_view content) {
      balancing.insert_or_assign(std::string(name), std::string(content));
    });
    const ScopedValue failing(prompts_.onFailure,
                              [&](std::string_view text) { note(Status::failure(std::string(text))); });
    settings->berechneDruckverlusteUndAbgleich(/*csv=*/true);
    for (auto& [name, content] : balancing) put(joinPath(subfolder, name), std::move(content));
  }
  put(joinPath(subfolder, "report.txt"), reportText(zone));
  put(joinPath(subfolder, "plan.svg"), planText(zone));
  if (status_) lines_ += subfolder + "  " + summaryLine(zone, *unit, *settings) + '\n';
  if (!before) status_ = before;
}

Status ResultWriter::checkEarlierZonesCanGo() const {
  for (const fs::path& zone : zoneFolders(folder_)) {
    if (zones_.contains(zone.filename().string()) || ::access(zone.c_str(), W_OK | X_OK) == 0) continue;
    return cannotRemove(zone.string(), errno);
  }
  return {};
}

Status ResultWriter::removeEarlierResults() const {
  Status status;
  const auto failed = [&](const fs::path& path, const std::error_code& error) {
    if (error && status) status = cannotRemove(path.string(), error.value());
  };
  for (const fs::path& zone : zoneFolders(folder_)) {
    std::vector<fs::path> earlier;
    std::error_code error;
    if (fs::symlink_status(zone, error).type() != fs::file_type::directory) continue;
    for (fs::directory_iterator entry(zone, error), end; !error && entry != end; entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      // The input may bear the name of a result, and is never removed.
      if (isZoneResult(name) && !written_.contains((zone.filename() / name).string()) &&
          !isSameFile(entry->path().string(), input_)) {
        earlier.push_back(entry->path());
      }
    }
    failed(zone, error);
    for (const fs::path& file : earlier) {
      fs::remove(file, error);
      failed(file, error);
    }
    if (fs::is_empty(zone, error)) {
      if (fs::remove(zone, error)) syncFolder(folder_);
      failed(zone, error);
    } else if (!earlier.empty()) {
      syncFolder(zone.string());
    }
  }
  return status;
}

void ResultWriter::removeResultsOfFailedRun() {
  // Before the renames the previous results are untouched, and only the zone folders that this run made go
  // again, with the drafts in them. Where the renames were cut off, neither run's results are whole, and all
  // go.
  generation_.discard();
  if (!generation_.changedTargets()) {
    for (const fs::path& zone : zoneFolders(folder_)) {
      std::error_code error;
      if (fs::is_empty(zone, error)) fs::remove(zone, error);
    }
    return;
  }
  written_.clear();
  for (const std::string_view name : {kProjectFile, kMessagesFile, kPartsListFile}) {
    const std::string path = joinPath(folder_, name);
    if (!isSameFile(path, input_)) removeFile(path);
  }
  syncFolder(folder_);
  // What cannot be removed was named by the failure that came first.
  (void)removeEarlierResults();
}

void ResultWriter::put(const std::string& name, std::string content) {
  if (!status_) return;
  const std::string path = joinPath(folder_, name);
  note(isSameFile(path, input_) ? Status::failure(formatText(tr("%s wird nicht überschrieben."), input_))
                                : generation_.add(path, std::move(content)));
  written_.insert(name);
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
