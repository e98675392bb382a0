/*
 * Converts slot numbers to decimal text and back, with the member form delegating to the free
 * function.
 */
#include <siblings/Fru/SlotId.h>

#include <miv/core/Strep.h>
#include <pattern/genericif/Values.h>

namespace Fru {

Miv::String8 SlotId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(SlotId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

SlotId sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, SlotId*) {
  // The bound is the whole 32-bit range, so the narrowing cast loses nothing.
  return SlotId(static_cast<U32>(Pattern::GenericIf::readNumber(it, end, 0xffffffffu, "SlotId")));
}

}  // namespace Fru
