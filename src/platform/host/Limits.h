#pragma once

// The largest numbers that a building and its ventilation can have. Such a number beyond them is a slip or a
// damaged file, and in a calculation it grows past any finite result: a project file or an entry that holds
// one is refused, and a catalog value beyond them is limited or, where it is a curve, not used. Each limit
// lies well above what the largest home needs.

namespace ravo::Limits {

/// m: a measure of a room or a storey, or the length of a duct run. A home's longest run has some tens.
inline constexpr double kLengthM = 1'000.0;
/// m²: the floor area of one room.
inline constexpr double kAreaM2 = 10'000.0;
/// m³/h: the flow of a room or of a whole system. A home's system moves some hundreds.
inline constexpr double kFlowM3h = 100'000.0;
/// Pieces or metres of one article in one part of a network.
inline constexpr double kQuantity = 100'000.0;
/// Pa: a pressure or a loss. A home's central unit delivers some hundreds.
inline constexpr double kPressurePa = 10'000.0;

}  // namespace ravo::Limits
