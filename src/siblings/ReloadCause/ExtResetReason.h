#pragma once
// One reason an external reset can give: the cause id the hardware reports and its texts.
#include <miv/core/String.h>

namespace Miv {
class MivType;
}

namespace ReloadCause {

struct ExtResetReason {
  class _Type;
  static Miv::MivType* _fwkType();

  /// The field that keys a collection of reasons.
  static constexpr char const* mivKeyName = "causeId";

  U8 causeId = 0;            ///< the number the reset-cause register reports; the key
  Miv::String8 name;         ///< a short name of the cause
  Miv::String8 description;  ///< what happened, for people
  Miv::String8 source;       ///< the device or signal that caused it
  U32 mask = 0;              ///< the register bits that indicate it

  U8 mivKey() const noexcept { return causeId; }

  friend bool operator==(ExtResetReason const&, ExtResetReason const&) = default;
};

}  // namespace ReloadCause
