#pragma once
// The 8-bit id of a temperature sensor; the key of the controller's sensor collection.
#include <miv/core/String.h>

namespace Miv {
class MivType;
}

namespace Hardware {

class SensorId {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  constexpr SensorId() noexcept = default;
  constexpr SensorId(U8 value) noexcept : value_(value) {}

  constexpr U8 value() const noexcept { return value_; }

  friend constexpr bool operator==(SensorId, SensorId) noexcept = default;

  /// The id zero-extended.
  U32 mivHash() const noexcept { return value_; }
  Miv::String8 mivStrep() const;

 private:
  U8 value_ = 0;
};

/// The id in decimal.
Miv::String8 valueToStrep(SensorId id);

/// Reads the number from `it` and leaves `it` behind it; a number out of range raises
/// RangeException. The pointer only selects the overload.
SensorId sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, SensorId*);

}  // namespace Hardware
