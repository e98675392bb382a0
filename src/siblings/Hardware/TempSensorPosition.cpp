#include <siblings/Hardware/TempSensorPosition.h>

#include <miv/core/Exception.h>

namespace Hardware {

TempSensorPosition TempSensorPositionInstance(U32 number) {
  if (number > static_cast<U32>(TempSensorPosition::cpu)) Miv::throwRangeException("TempSensorPosition");
  return static_cast<TempSensorPosition>(number);
}

}  // namespace Hardware
