#include "support/ui/WindowTests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "platform/common/Files.h"
#include "platform/ui/QtBridge.h"

namespace ravo {

int runWindowTests(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The default screen is too small for the pages.
  const std::string screens = tempFolder() + "screens.json";
  if (!writeFile(screens, R"({"screens": [{"name": "test", "width": 1920, "height": 1080}]})")) return 1;
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str());
  qputenv("XDG_RUNTIME_DIR", tempFolder().c_str());
  qputenv("XDG_CONFIG_HOME", tempFolder().c_str());
  // The offscreen platform complains of every window call that it cannot pass on to a desktop.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support")) std::cerr << fromQt(message) << '\n';
  });
  const QApplication application(argc, argv);
  QApplication::setOrganizationName("RAVO");
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}

}  // namespace ravo
