#pragma once
// The id of a port; the key of a transmit-enable block's ports.
#include <concepts>
#include <utility>

#include <miv/core/Exception.h>

namespace Miv {
class MivType;
}

namespace Inventory {

[[noreturn]] void throwPortIdRange();

class PortId {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  static constexpr U32 min = 0;
  static constexpr U32 max = 511;

  constexpr PortId() noexcept = default;
  /// A number outside min..max raises RangeException
  /// "PortId::value < PortId::min or > PortId::max not allowed".
  template <std::integral T>
  constexpr PortId(T value) : value_(checked(value)) {}

  constexpr U32 value() const noexcept { return value_; }

  friend constexpr bool operator==(PortId, PortId) noexcept = default;

  /// The id itself.
  U32 mivHash() const noexcept { return value_; }
  Miv::String8 mivStrep() const;

 private:
  template <std::integral T>
  static constexpr U32 checked(T value) {
    if (std::cmp_less(value, min) || std::cmp_greater(value, max)) throwPortIdRange();
    return static_cast<U32>(value);
  }

  U32 value_ = 0;
};

/// The id in decimal.
Miv::String8 valueToStrep(PortId id);

/// Reads one id in decimal and leaves `it` behind it; a number outside min..max raises the
/// range error of the constructor.
PortId sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, PortId*);

}  // namespace Inventory
