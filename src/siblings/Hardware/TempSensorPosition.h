#pragma once
#include <pattern/schema/TypeOf.h>
#include <miv/core/String.h>
#include <miv/core/Types.h>

namespace Hardware {

/// Where on the board a temperature sensor sits. A received number that is none of these is
/// kept as it came.
enum class TempSensorPosition : U32 { unknown = 0, inlet = 1, outlet = 2, board = 3, asic = 4, cpu = 5 };

/// Number to TempSensorPosition; any other number raises RangeException "TempSensorPosition".
TempSensorPosition TempSensorPositionInstance(U32 number);

/// True when `number` names a TempSensorPosition.
bool mivNames(TempSensorPosition, U32 number);

/// Reads a TempSensorPosition's number (any 32-bit number, as a received one is kept) from `it`
/// and leaves `it` behind it. The pointer only selects the overload.
TempSensorPosition sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end,
                                   TempSensorPosition*);

/// The type object of TempSensorPosition.
Miv::MivType* _fwkType_TempSensorPosition();

}  // namespace Hardware

MIV_ENUM_TYPE_OF(Hardware::TempSensorPosition, Hardware::_fwkType_TempSensorPosition)
