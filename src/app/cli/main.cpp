#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <optional>
#include <span>

#include "app/cli/ConsolePrompts.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/PrintWriter.h"
#include "app/cli/ResultWriter.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/ProjectFile.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/output/check/Katalogpruefung.h"
#include "ravo/output/export/Setexport.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

struct Arguments {
  std::string project;
  std::string outputFolder;
  std::string workbook;
  Auslegungsvorgaben choices;
};

/// A project that loses part of its file on loading, such as a design whose catalog cannot be read, is bad
/// input: what would be written in its place lacks it.
Status loadProject(const std::string& path) {
  Status status = rkLoadProject(path);
  if (!status || !rkGetAktProjekt()->hasDroppedContent()) return status;
  return Status::failure(formatText(tr("%s: ein Teil des Projekts ging beim Laden verloren"), path));
}

/// Whether any zone has a central unit, and so a design to calculate and print.
bool hasDesign() {
  return std::ranges::any_of(sammleLueftungszonen(), [](const CProElement* zone) {
    return getZentralgeraetDerZone(zone) != nullptr;
  });
}

/// The status of a run without errors: whether anything was done.
ExitStatus statusWithoutErrors() { return hasDesign() ? ExitStatus::Fine : ExitStatus::NothingToDo; }

/// Loads the project, designs it when `choices` are given, and writes the results.
ExitStatus calculate(const Arguments& arguments, const Auslegungsvorgaben* choices, ConsolePrompts& prompts) {
  Status status = loadProject(arguments.project);
  if (status && choices) status = legeProjektAus(*choices);
  if (!status) return refuse(status.reason());

  const bool hasErrors = designHasErrors();
  status = ResultWriter(arguments.outputFolder, arguments.project, prompts).write();
  if (!status) return refuse(status.reason());
  if (hasErrors) std::cerr << "Die Auslegung hat Fehler; siehe messages.txt.\n";
  return hasErrors ? ExitStatus::HasErrors : statusWithoutErrors();
}

ExitStatus print(const Arguments& arguments) {
  Status status = loadProject(arguments.project);
  if (status) status = writePrints(arguments.outputFolder, arguments.project);
  if (!status) return refuse(status.reason());
  if (!designHasErrors()) return statusWithoutErrors();
  std::cerr << "Die Auslegung hat Fehler.\n";
  return ExitStatus::HasErrors;
}

ExitStatus checkCatalogs() {
  const Pruefprotokoll log = pruefeAlleKataloge();
  for (const std::string& entry : log.eintraege) std::cout << replaceAll(entry, "\r", "") << '\n';
  return log.beanstandet ? ExitStatus::HasErrors : ExitStatus::Fine;
}

/// Without a name, the sets are those of the catalog that a design would take, with the same errors.
ExitStatus exportSets(const Arguments& arguments) {
  Status status = waehleKatalog(arguments.choices.katalog);
  if (status) status = schreibeExcelDatei(projektKatalog(), mitExcelEndung(arguments.workbook));
  if (!status) return refuse(status.reason());
  const std::string katalog = getGlobalSettings()->getKatalogName();
  // The catalogs passed over were named as they were loaded; what is left to say is which catalog was taken.
  if (ravoApp().getKatalogfehlerDesProjekts(katalog).empty()) return ExitStatus::Fine;
  std::cerr << withoutControlCharacters(formatText(tr("Die Sets stammen aus dem Katalog \"%s\"."), katalog))
            << '\n';
  return ExitStatus::HasErrors;
}

/// An option given with an empty value, as in "--catalog=", would otherwise take the next argument for its
/// value and fail over that one.
std::optional<std::string> emptyOption(std::span<char*> arguments) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with("--") && argument.ends_with('=')) return std::string(argument);
  }
  return std::nullopt;
}

ExitStatus run(int argc, char** argv) {
  CLI::App app("Designs, calculates, balances and quotes residential ventilation systems.", "ravo-cli");
  app.require_subcommand(1);
  app.footer(
      "Exit status: 0 fine, 1 the design or the catalog has errors, 2 bad input or a failed write, "
      "3 the project has no design, or design found no zone to design (what needs no design is still "
      "written).");

  Arguments arguments;
  const auto projectCommand = [&](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("PROJECT", arguments.project, "The project file; it is never changed")->required();
    command->add_option("-o,--output", arguments.outputFolder, "The folder to write to")->required();
    return command;
  };
  CLI::App* design = projectCommand("design", "Design the rooms that have no terminals yet, then calculate");
  design->add_option("--catalog", arguments.choices.katalog, "The catalog's name; default: the first");
  design->add_option("--preset", arguments.choices.preset, "The preset's key; default: the first");
  design->add_option("--device", arguments.choices.geraet, "The device's key; default: the first that fits");
  const CLI::App* recalculate = projectCommand("calculate", "Calculate and balance a designed project");
  const CLI::App* printing = projectCommand("print", "Write the prints of a designed project as PDF files");
  app.add_subcommand("check-catalogs", "Check all installed catalogs");
  CLI::App* sets = app.add_subcommand("export-sets", "Write a catalog's article sets to a new .xlsx file");
  sets->add_option("FILE", arguments.workbook, "The workbook; it must not exist yet")->required();
  sets->add_option("--catalog", arguments.choices.katalog, "The catalog's name; default: the first");
  const CLI::Validator named(
      [](const std::string& value) {
        return value.empty() ? std::string("the name is empty") : std::string();
      },
      "NAME");
  for (CLI::App* command : {design, sets}) command->get_option("--catalog")->check(named);
  design->get_option("--preset")->check(named);
  design->get_option("--device")->check(named);
  if (const std::optional<std::string> empty = emptyOption({argv + 1, argv + argc}))
    return refuse(*empty + " has no value; give one, or leave the option out for the default");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? ExitStatus::Fine : ExitStatus::Refused;
  }

  ConsolePrompts prompts;
  const ScopedPrompts installed(prompts);
  installiereAuslegung();
  ravoApp().initModul();
  ExitStatus status = ExitStatus::Fine;
  if (*design || *recalculate) {
    status = calculate(arguments, *design ? &arguments.choices : nullptr, prompts);
  } else if (*printing) {
    status = print(arguments);
  } else if (*sets) {
    status = exportSets(arguments);
  } else {
    status = checkCatalogs();
  }
  rkShutDown();
  const bool withoutErrors = status == ExitStatus::Fine || status == ExitStatus::NothingToDo;
  return withoutErrors && prompts.sawFailure() ? ExitStatus::HasErrors : status;
}

}  // namespace
}  // namespace ravo

int main(int argc, char** argv) {
  // The module throws nothing; what may still escape is a library running out of memory.
  try {
    return static_cast<int>(ravo::run(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "ravo-cli: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "ravo-cli: unexpected failure\n";
  }
  return static_cast<int>(ravo::ExitStatus::Refused);
}
