#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "platform/common/Files.h"
#include "platform/ui/QtBridge.h"

/// The start of every test program that has windows. It needs no display and leaves no settings behind.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The default screen is too small for the pages.
  const std::string screens = ravo::tempFolder() + "screens.json";
  if (!ravo::writeFile(screens, R"({"screens": [{"name": "test", "width": 1920, "height": 1080}]})"))
    return 1;
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str());
  qputenv("XDG_RUNTIME_DIR", ravo::tempFolder().c_str());
  qputenv("XDG_CONFIG_HOME", ravo::tempFolder().c_str());
  // The offscreen platform complains of every window call that it cannot pass on to a desktop.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support")) std::cerr << ravo::fromQt(message) << '\n';
  });
  const QApplication application(argc, argv);
  QApplication::setOrganizationName("RAVO");
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
