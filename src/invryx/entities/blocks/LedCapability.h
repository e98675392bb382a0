#pragma once
#include <iosfwd>

#include <miv/core/Strep.h>
#include <miv/core/String.h>

namespace Miv {
class MivType;
}  // namespace Miv

namespace Inventory {

/// What an LED block can show besides its plain LED: whether it has a blue LED, and the bit
/// offset of that blue LED in the block's register. A plain value: copied, compared by fields.
class LedCapability {
 public:
  class _Type;
  class GenericIf_;
  static Miv::MivType* _fwkType();
  Miv::MivType* fwkType() const;

  LedCapability() noexcept = default;
  LedCapability(bool blue, U32 blueLedOffset) noexcept : blue_(blue), blueLedOffset_(blueLedOffset) {}

  /// Reads one value in the text form of valueToStrep from `it` and leaves `it` behind it.
  /// Items may come in any order, be missing (default) or repeated (the last counts); the
  /// offset keeps the low 32 bits of the number read. Raises RangeException on a bad text.
  LedCapability(Miv::String8::IteratorConst& it, Miv::String8::IteratorConst const& end);

  bool blue() const noexcept { return blue_; }
  void blueIs(bool blue) noexcept { blue_ = blue; }
  U32 blueLedOffset() const noexcept { return blueLedOffset_; }
  void blueLedOffsetIs(U32 offset) noexcept { blueLedOffset_ = offset; }

  bool operator==(LedCapability const& other) const noexcept {
    return blue_ == other.blue_ && blueLedOffset_ == other.blueLedOffset_;
  }
  bool operator!=(LedCapability const& other) const noexcept { return !(*this == other); }

 private:
  bool blue_ = false;
  U32 blueLedOffset_ = 0;
};

/// "Value('Inventory::LedCapability', ** {'blue': True, 'blueLedOffset': 3})"
Miv::String8 valueToStrep(LedCapability const& value);

/// Writes the text form of valueToStrep.
std::ostream& operator<<(std::ostream& out, LedCapability const& value);

}  // namespace Inventory

#define INVRYX_LED_CAPABILITY_FIELDS(ROW)                 \
  ROW(2, Field, blue, Blue, bool, Miv::NoKey) \
  ROW(3, Field, blueLedOffset, BlueLedOffset, U32, Miv::NoKey)
