#pragma once

#include <string_view>

#include "platform/host/CProElement.h"
#include "platform/ui/Geometry.h"

// The context menus of the room list and of the room page.

namespace ravo {

enum class Menueumfang {
  /// The three commands on terminals.
  Durchlaesse,
  Alles,
  /// The whole menu, in which only floors and rooms can be created.
  NurErstellen,
};

/// The floor, dwelling or room that was copied or cut. It stays in its place until it is pasted.
struct Zwischenablage {
  ElementId id = 0;
  bool ausgeschnitten = false;

  /// Null when nothing was noted, or the element is gone.
  CProElement* element() const;
};

/// What a context menu was opened on.
struct Menuekontext {
  Menueumfang umfang = Menueumfang::Durchlaesse;
  /// Where new floors, dwellings and rooms are made.
  CProElement* seitenelement = nullptr;
  /// The floor, dwelling, room or terminal that the commands act on.
  CProElement* auswahl = nullptr;
  /// Where a new or pasted room goes among its siblings.
  int position = kDefaultPosition;
  /// Null for a page without copy and paste.
  Zwischenablage* zwischenablage = nullptr;
};

/// Shows the menu at the mouse pointer and runs the chosen command. Gives the floor or room that was
/// created or the element that was pasted; null after any other command.
CProElement* zeigeKontextmenue(const Menuekontext& kontext);

/// The menu by which rooms are created one after another. Gives the new room, or the dwelling into which
/// further rooms go; null when the user has finished. One of its items switches `raumdialogAnzeigen`.
CProElement* baueKontextmenueNeu(CProElement& eltern, int position, CPoint punkt, bool& raumdialogAnzeigen);

}  // namespace ravo
