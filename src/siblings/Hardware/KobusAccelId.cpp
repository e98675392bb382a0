/*
 * Turns accelerator ids into decimal text and back, and raises the range error that the header's
 * constructor template calls for.
 */
#include <siblings/Hardware/KobusAccelId.h>

#include <miv/core/Strep.h>
#include <pattern/genericif/Values.h>

namespace Hardware {

void throwKobusAccelIdRange() { Miv::throwRangeException("KobusAccelId::value > 0x7f not allowed"); }

Miv::String8 KobusAccelId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(KobusAccelId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

KobusAccelId sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, KobusAccelId*) {
  // The bound must be applied before the cast: 261 narrowed to U8 would be 5 and pass the
  // constructor's own check.
  return KobusAccelId(static_cast<U8>(Pattern::GenericIf::readNumber(it, end, KobusAccelId::max, "KobusAccelId::value > 0x7f not allowed")));
}

}  // namespace Hardware
