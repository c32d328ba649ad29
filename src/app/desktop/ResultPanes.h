#pragma once

#include <QTabWidget>
#include <functional>
#include <span>
#include <string>

#include "platform/host/Messages.h"

namespace ravo {

class TextList;

/// The message list, the information lines and the parts list, below the pages.
class ResultPanes : public QTabWidget {
 public:
  using MessageHandler = std::function<void(const HostMessage&)>;

  /// `chosen` for a click or Enter, `opened` for a double click.
  ResultPanes(const MessageHandler& chosen, const MessageHandler& opened);

  void refresh();
  void showInfo(std::span<const std::string> left, std::span<const std::string> right);

 private:
  void refreshMessages();
  /// Only while it is in view, since building it walks every network.
  void refreshPartsList();

  TextList* messages_;
  TextList* info_;
  TextList* parts_;
};

}  // namespace ravo
