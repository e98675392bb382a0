/*
 * Converts numbers and text to sensor positions, strictly in one function and leniently in the
 * other.
 */
#include <siblings/Hardware/TempSensorPosition.h>

#include <miv/core/Exception.h>
#include <pattern/genericif/Values.h>

namespace Hardware {

TempSensorPosition TempSensorPositionInstance(U32 number) {
  if (!mivNames(TempSensorPosition{}, number)) Miv::throwRangeException("TempSensorPosition");
  return static_cast<TempSensorPosition>(number);
}

// The test relies on the enumerators running from 0 to cpu without gaps; one added after cpu needs
// a new bound.
bool mivNames(TempSensorPosition, U32 number) { return number <= static_cast<U32>(TempSensorPosition::cpu); }

TempSensorPosition sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, TempSensorPosition*) {
  // Names are not checked here: 9 is kept as an unnamed position, while
  // TempSensorPositionInstance(9) raises.
  return TempSensorPosition(static_cast<U32>(Pattern::GenericIf::readNumber(it, end, 0xffffffffu, "TempSensorPosition")));
}

}  // namespace Hardware
