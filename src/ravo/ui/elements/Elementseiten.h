#pragma once

#include <span>
#include <string_view>

#include "platform/host/ProType.h"

namespace ravo {

struct Seitenart {
  enProType typ;
  /// Not yet translated.
  std::string_view titel;
  PageClass klasse;
};

/// The page of each kind of network element.
std::span<const Seitenart> elementseiten();

/// Shows the page of a network element in a window of its own, and returns when the user has closed it.
/// What was changed there is marked, so the views follow by themselves. Does nothing for other elements.
void zeigeElementseite(const CProElement& element, std::string_view titel);

/// The element that the innermost zeigeElementseite() hands to its page; null outside of one.
CProElement* getSeitenUebergabeElement();

}  // namespace ravo
