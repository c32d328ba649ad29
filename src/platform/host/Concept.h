#pragma once

#include <optional>

#include "platform/host/CProElex.h"

// The data of the ventilation concept (DIN 1946-6). It stores what the user enters and computes no flows.

namespace ravo {

namespace ConceptRequest {
// Of a room.
inline constexpr RequestCode SupplyFlow = 0x7A7A7ABB;             ///< getWert, m³/h
inline constexpr RequestCode ExtractFlow = 0x7A7A7ABC;            ///< getWert, m³/h
inline constexpr RequestCode RoomKind = 0x7A7A7ABD;               ///< getAktivStatus
inline constexpr RequestCode EditRoom = 0x7A7A7AC3;               ///< getAktivStatus; asks the user
inline constexpr RequestCode SupplyFactor = 0x7A7A7AC8;           ///< getWert, setWert
inline constexpr RequestCode SupplyFactorByHand = 0x7A7A7AC9;     ///< getWert, 0 or 1
inline constexpr RequestCode SupplyFactorNominal = 0x7A7A7ACA;    ///< getWert
inline constexpr RequestCode SupplyFactorTolerance = 0x7A7A7ACB;  ///< getWert
inline constexpr RequestCode ResetSupplyFactor = 0x7A7A7ACC;      ///< setWert
// Of a usage unit.
inline constexpr RequestCode UsageUnitLevel = 0x7A7A7AC1;     ///< getAktivStatus, a type code
inline constexpr RequestCode IsActive = 0x7A7A7AC2;           ///< getAktivStatus
inline constexpr RequestCode EditBuildingData = 0x7A7A7AC6;   ///< getAktivStatus; asks the user
inline constexpr RequestCode System = 0x7A7A7ACD;             ///< getAktivStatus
inline constexpr RequestCode UseBalancedSystem = 0x7A7A7ACE;  ///< setWert; switches every usage unit
inline constexpr RequestCode IntensiveFlow = 0x7A7A7ACF;      ///< getWert, m³/h
}  // namespace ConceptRequest

enum class ConceptRoomKind { Supply = 0, Transfer = 1, Extract = 2, Unventilated = 3, SupplyAndExtract = 5 };
enum class ConceptSystem { Natural = 0, ExtractOnly = 1, SupplyAndExtract = 2, SupplyOnly = 3 };

ConceptRoomKind roomKindOfUse(int use);

/// The concept's data of a room or room template.
class ConceptRoom : public CProElex {
 public:
  static constexpr std::string_view kKey = "Luft_Raum";

  ConceptRoom() : CProElex(kKey) {}

  /// Follows the room's use unless the user chose another.
  ConceptRoomKind kind() const;
  void setKind(ConceptRoomKind kind);
  /// The design flow in m³/h.
  double flow() const { return flow_; }
  void setFlow(double flow) { flow_ = flow; }

  bool readAttribute(std::string_view key, CProAttBase& record) override;
  void writeAttribute(CProAttBase& record) const override;
  bool getAktivStatus(RequestCode request, int& value) override;
  bool getWert(RequestCode request, double& value) const override;
  bool setWert(RequestCode request, double value) override;

 private:
  int use() const;

  std::optional<ConceptRoomKind> chosenKind_;
  double flow_ = 0.0;
  std::optional<double> supplyFactor_;
};

/// The concept's data of the project and of each section, floor and dwelling.
class ConceptUnit : public CProElex {
 public:
  static constexpr std::string_view kKey = "LUFT_NUTZEINHEIT";

  ConceptUnit() : CProElex(kKey) {}

  ConceptSystem system() const { return system_; }
  void setSystem(ConceptSystem system) { system_ = system; }

  bool readAttribute(std::string_view key, CProAttBase& record) override;
  void writeAttribute(CProAttBase& record) const override;
  bool getAktivStatus(RequestCode request, int& value) override;
  bool getWert(RequestCode request, double& value) const override;
  bool setWert(RequestCode request, double value) override;

 private:
  ConceptSystem system_ = ConceptSystem::SupplyAndExtract;
};

}  // namespace ravo
