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

/// The fields, numbered from 2 in declaration order as a value type's are.
#define SIBLING_EXT_RESET_REASON_FIELDS(ROW)                           \
  ROW(2, Field, causeId, CauseId, U8, Miv::NoKey)                     \
  ROW(3, Field, name, Name, Miv::String8, Miv::NoKey)                 \
  ROW(4, Field, description, Description, Miv::String8, Miv::NoKey)   \
  ROW(5, Field, source, Source, Miv::String8, Miv::NoKey)             \
  ROW(6, Field, mask, Mask, U32, Miv::NoKey)
