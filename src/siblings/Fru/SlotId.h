#pragma once
// The number of a card slot; the key of the controller's card-present collections.
#include <compare>

#include <miv/core/String.h>

namespace Miv {
class MivType;
}

namespace Fru {

class SlotId {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  constexpr SlotId() noexcept = default;
  constexpr SlotId(U32 value) noexcept : value_(value) {}

  constexpr U32 value() const noexcept { return value_; }

  friend constexpr bool operator==(SlotId, SlotId) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(SlotId, SlotId) noexcept = default;

  /// The number itself.
  U32 mivHash() const noexcept { return value_; }
  Miv::String8 mivStrep() const;

 private:
  U32 value_ = 0;
};

/// The number in decimal.
Miv::String8 valueToStrep(SlotId id);

/// Reads the number from `it` and leaves `it` behind it; a number out of range raises
/// RangeException. The pointer only selects the overload.
SlotId sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, SlotId*);

}  // namespace Fru
