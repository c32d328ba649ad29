#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/print/CPrintEngine.h"

namespace ravo {

enum class PrintRequest {
  /// Asks whether the item can be printed. It precedes every fill.
  Prepare,
  /// Gives the engine its layout and its data.
  Fill
};

/// False when there is nothing to print. Only a preparation works without an engine.
using Druckfunktion = bool (*)(PrintRequest request, CPrintEngine* engine);

/// An entry of the host's print list: a group, or one of its items.
struct CAusgabeItem {
  std::string caption;
  int moduleId = 0;
  /// Marks the entries that belong to an edition with a reduced range.
  bool editionFlag = false;

  // Of a group.
  /// Whether the list shows the group opened.
  bool expanded = false;
  /// Groups are listed by ascending rank.
  int rank = 0;
  std::vector<CAusgabeItem> items;

  // Of an item.
  Druckfunktion function = nullptr;
  std::unique_ptr<CPrintEngine> engine;

  bool prepare() const {
    if (engine) engine->forgetFault();
    return function(PrintRequest::Prepare, engine.get());
  }
  /// After it has succeeded, the engine is ready to print.
  bool fill() const { return prepare() && function(PrintRequest::Fill, engine.get()); }
};

/// The group stays the module's, and must live as long as the program. Registering it again changes nothing.
void rkRegisterAusgabe(const CAusgabeItem& group);
const std::vector<const CAusgabeItem*>& rkGetAusgaben();

}  // namespace ravo
