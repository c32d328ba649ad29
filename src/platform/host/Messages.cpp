/*
 * Collects the messages of a recalculation in one shared list and turns their severity and place
 * into text for display. The three adding functions go through add(), which stores the element's
 * id and not its pointer, so messageLocation() looks the element up again and gives an empty text
 * when it is gone.
 */
#include "platform/host/Messages.h"

#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"

namespace ravo {
namespace {

std::vector<HostMessage> messages;
unsigned currentRound = 1;

void add(Severity severity, CProElement* element, int moduleId, std::string text) {
  if (element && severity != Severity::Notice && isBuildingLevel(element->getType())) {
    element->setErrorCount(element->getErrorCount() + 1);
  }
  messages.push_back({severity, element ? element->getId() : 0, moduleId, std::move(text)});
}

}  // namespace

void rkAddFehler(CProElement* element, int moduleId, std::string text) {
  add(Severity::Error, element, moduleId, std::move(text));
}

void rkAddWarnung(CProElement* element, int moduleId, std::string text) {
  add(Severity::Warning, element, moduleId, std::move(text));
}

void rkAddHinweis(CProElement* element, int moduleId, std::string text) {
  add(Severity::Notice, element, moduleId, std::move(text));
}

const std::vector<HostMessage>& rkGetMessages() { return messages; }

// Leaves the error counts that add() raised on elements as they are. References to single messages
// end here, while the one from rkGetMessages() stays valid.
void rkClearMessages() {
  messages.clear();
  ++currentRound;
}

unsigned rkGetMessageRound() { return currentRound; }

std::string severityText(Severity severity) {
  return tr(severity == Severity::Error ? "Fehler" : severity == Severity::Warning ? "Warnung" : "Hinweis");
}

std::string messageLocation(const HostMessage& message) {
  const CProElement* element = rkGetElementById(message.element);
  if (!element) return {};
  const std::string name = element->getDisplayName();
  return isBuildingLevel(element->getType()) ? element->getTypBezeichnung() + ' ' + name : name;
}

}  // namespace ravo
