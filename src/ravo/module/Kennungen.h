#pragma once

#include "platform/host/ProType.h"

namespace ravo {

/// Identifies the module to the host: its pages, settings objects and messages carry it.
inline constexpr int kModulId = 592;

// The module's icon, and its strip of tree images.
inline constexpr int kModulBitmap = 9616;
inline constexpr int kBaumBitmap = 5500;
inline constexpr int kAnzahlBaumbilder = 20;

/// The type codes of the network elements.
namespace Typ {
inline constexpr enProType Zentralgeraet{4606};
inline constexpr enProType Durchlass{4607};
inline constexpr enProType Verteiler{4608};
inline constexpr enProType Ausgang{4609};
inline constexpr enProType TStueck{4610};
inline constexpr enProType AULFOLBauteil{4611};
}  // namespace Typ

}  // namespace ravo
