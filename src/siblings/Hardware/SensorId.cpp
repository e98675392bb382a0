/*
 * Converts sensor ids to decimal text and back.
 */
#include <siblings/Hardware/SensorId.h>

#include <miv/core/Strep.h>
#include <pattern/genericif/Values.h>

namespace Hardware {

Miv::String8 SensorId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(SensorId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

SensorId sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, SensorId*) {
  // Limiting the number to 0xff first keeps the cast exact; 256 would otherwise narrow to 0,
  // another sensor's id.
  return SensorId(static_cast<U8>(Pattern::GenericIf::readNumber(it, end, 0xffu, "SensorId")));
}

}  // namespace Hardware
