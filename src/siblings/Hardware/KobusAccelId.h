#pragma once
// The 8-bit id of an accelerator on the system bus; the key of the controller's accelerator
// collections.
#include <compare>
#include <concepts>
#include <utility>

#include <miv/core/Exception.h>

namespace Miv {
class MivType;
}

namespace Hardware {

[[noreturn]] void throwKobusAccelIdRange();

class KobusAccelId {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  /// The largest id the bus knows.
  static constexpr U8 max = 0x7f;

  constexpr KobusAccelId() noexcept = default;
  /// Any number outside 0..0x7f raises RangeException "KobusAccelId::value > 0x7f not allowed";
  /// this is where a received byte becomes an id.
  template <std::integral T>
  constexpr KobusAccelId(T value) : value_(checked(value)) {}

  constexpr U8 value() const noexcept { return value_; }

  friend constexpr bool operator==(KobusAccelId, KobusAccelId) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(KobusAccelId, KobusAccelId) noexcept = default;

  /// The id zero-extended.
  U32 mivHash() const noexcept { return value_; }
  Miv::String8 mivStrep() const;

 private:
  template <std::integral T>
  static constexpr U8 checked(T value) {
    if (std::cmp_less(value, 0) || std::cmp_greater(value, max)) throwKobusAccelIdRange();
    return static_cast<U8>(value);
  }

  U8 value_ = 0;
};

/// The id in decimal.
Miv::String8 valueToStrep(KobusAccelId id);

/// Reads the number from `it` and leaves `it` behind it; a number out of range raises
/// RangeException. The pointer only selects the overload.
KobusAccelId sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, KobusAccelId*);

}  // namespace Hardware
