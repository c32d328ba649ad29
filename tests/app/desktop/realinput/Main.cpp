#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <iostream>
#include <thread>

#include "app/desktop/ModuleLoader.h"
#include "platform/common/Files.h"
#include "platform/host/Registry.h"

/// The program runs on the main thread, as it does for a person, and the tests on a thread of their own. An X
/// server must be at hand.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("XDG_RUNTIME_DIR", ravo::tempFolder().c_str());
  qputenv("XDG_CONFIG_HOME", ravo::tempFolder().c_str());
  const QApplication application(argc, argv);
  QApplication::setOrganizationName("RAVO");
  QApplication::setApplicationName("ravo");
  QApplication::setApplicationDisplayName("RAVO");
  QApplication::setQuitOnLastWindowClosed(false);
  QTranslator german;
  if (german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&german);
  }
  if (const ravo::Status status = ravo::loadModule(ravo::installedModulePath()); !status) {
    std::cerr << status.reason() << '\n';
    return 1;
  }

  int result = 1;
  std::thread tests([&result] {
    result = RUN_ALL_TESTS();
    QMetaObject::invokeMethod(
        qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
  });
  QApplication::exec();
  tests.join();
  ravo::rkShutDown();
  return result;
}
