#pragma once

#include <cstdint>
#include <string_view>

#include "platform/common/CProAttBase.h"
#include "platform/host/ProType.h"

namespace ravo {

/// What one module asks of another's settings object.
using RequestCode = std::uint32_t;

/// A settings object: data that a module attaches to a building element. It is saved, copied and destroyed
/// with its owner. A derived class names its key as `static constexpr std::string_view kKey`.
class CProElex {
 public:
  explicit CProElex(std::string_view key) : key_(key) {}
  virtual ~CProElex() = default;
  CProElex(const CProElex&) = delete;
  CProElex& operator=(const CProElex&) = delete;

  std::string_view GetKey() const { return key_; }
  /// Null until the object is attached.
  CProElement* getOwner() const { return owner_; }

  /// False when the record is not this object's own.
  virtual bool readAttribute(std::string_view key, CProAttBase& record) = 0;
  virtual void writeAttribute(CProAttBase& record) const = 0;
  /// Called once a loaded project stands whole.
  virtual void OnChanged() {}
  virtual void Calc(CalcMode /*mode*/) {}

  // Requests. Each says whether it was answered; if not, `value` means nothing.
  virtual bool getAktivStatus(RequestCode /*request*/, int& /*value*/) { return false; }
  virtual bool getWert(RequestCode /*request*/, double& /*value*/) const { return false; }
  virtual bool setWert(RequestCode /*request*/, double /*value*/) { return false; }

 private:
  friend class CProElement;

  std::string_view key_;
  CProElement* owner_ = nullptr;
};

}  // namespace ravo
