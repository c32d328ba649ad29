/*
 * Starts the desktop program: it sets up Qt, takes at most one project file from the command line,
 * loads the module and runs the window. The module is loaded before the window starts, because the
 * window relies on what the module registers. The host is shut down after run() has returned and
 * so destroyed the window and its prompts.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/desktop/MainWindow.h"
#include "app/desktop/ModuleLoader.h"
#include "platform/host/Registry.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/WindowPrompts.h"

namespace {

constexpr int kCannotStart = 2;

int run(const QStringList& files) {
  using namespace ravo;
  MainWindow window;
  WindowPrompts windowPrompts([&window](std::string_view path) { window.showUnopenedFile(path); });
  // Installed before the module is loaded, so that a failure to load can already be shown in a
  // window.
  const ScopedPrompts installed(windowPrompts);

  if (const Status status = loadModule(installedModulePath()); !status) {
    showFailure(status.reason());
    return kCannotStart;
  }
  window.start();
  if (!files.isEmpty()) window.openProject(fromQt(files.first()));
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QApplication::setOrganizationName("RAVO");
  QApplication::setApplicationName("ravo");
  QApplication::setApplicationDisplayName("RAVO");

  // The program's own texts are German, so Qt's buttons and file dialogs are too.
  QTranslator german;
  if (german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&german);
  }

  QCommandLineParser commandLine;
  commandLine.setApplicationDescription(ravo::translated("Auslegung und Angebot von Wohnungslüftungen"));
  commandLine.addHelpOption();
  commandLine.addPositionalArgument("PROJEKT", ravo::translated("Die Projektdatei, die geöffnet wird."),
                                    "[PROJEKT]");
  commandLine.process(application);
  // Showing the help also ends the program, here with status 2.
  if (commandLine.positionalArguments().size() > 1) commandLine.showHelp(kCannotStart);

  const int status = run(commandLine.positionalArguments());
  ravo::rkShutDown();
  return status;
}
