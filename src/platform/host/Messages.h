#pragma once

#include <string>
#include <vector>

#include "platform/host/ProType.h"

// The host's message list. Each recalculation starts it anew.

namespace ravo {

enum class Severity { Error, Warning, Notice };

struct HostMessage {
  Severity severity = Severity::Error;
  /// 0 for a message about the project as a whole.
  ElementId element = 0;
  int moduleId = 0;
  std::string text;

  bool operator==(const HostMessage&) const = default;
};

// `element` may be null. An error or warning on a building element raises its error count; a module's
// elements keep their own.
void rkAddFehler(CProElement* element, int moduleId, std::string text);
void rkAddWarnung(CProElement* element, int moduleId, std::string text);
void rkAddHinweis(CProElement* element, int moduleId, std::string text);

const std::vector<HostMessage>& rkGetMessages();
void rkClearMessages();
/// Changes each time the list is cleared: what is said once per recalculation depends on it.
unsigned rkGetMessageRound();

/// "Fehler", "Warnung" or "Hinweis".
std::string severityText(Severity severity);
/// The element that the message is about, as the user knows it; empty when there is none.
std::string messageLocation(const HostMessage& message);

}  // namespace ravo
