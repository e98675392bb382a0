#pragma once
#include <pattern/schema/TypeOf.h>
#include <iosfwd>

#include <miv/core/Strep.h>
#include <miv/core/String.h>

namespace Miv {
class MivType;
}  // namespace Miv

namespace Inventory {

/// The kind of GPIO through which the board's NMI handler is reached. A stored value may hold
/// any 32-bit number; the conversions from numbers and names yield only the four below.
enum class NmiHandlerType : U32 {
  pchGpio = 1,
  kabiniGpio = 2,
  sb800Gpio = 3,
  broadwellPchGpio = 4,
};

class NmiHandlerType__Type;
/// The enumeration's type object, made on first use.
Miv::MivType* _fwkType_NmiHandlerType();

/// Number to value; any number but 1 to 4 raises RangeException "NmiHandlerType".
NmiHandlerType NmiHandlerTypeInstance(unsigned int number);
/// Whether `number` names a value.
bool mivNames(NmiHandlerType, U32 number);
/// Name to value (exact, case-sensitive); any other text raises RangeException "NmiHandlerType".
NmiHandlerType NmiHandlerTypeInstance(Miv::String8 name);

/// The enumerator's name; "NmiHandlerType(7)" for a stored number that names none.
Miv::String8 stringValue(NmiHandlerType value);
/// The name between single quotes.
Miv::String8 valueToStrep(NmiHandlerType const& value);
/// Writes the bare name.
std::ostream& operator<<(std::ostream& out, NmiHandlerType value);

/// Reads a quoted name from `it` and leaves `it` behind it; an unknown name raises
/// RangeException "NmiHandlerType". The pointer only selects the overload.
NmiHandlerType sequenceToValue(Miv::String8::IteratorConst& it, Miv::String8::IteratorConst const& end,
                               NmiHandlerType*);

}  // namespace Inventory

MIV_ENUM_TYPE_OF(Inventory::NmiHandlerType, Inventory::_fwkType_NmiHandlerType)

#define INVRYX_NMI_HANDLER_TYPE_VALUES(ROW)                                             \
  ROW(1, EnumValue, pchGpio, PchGpio, Inventory::NmiHandlerType, Miv::NoKey)       \
  ROW(2, EnumValue, kabiniGpio, KabiniGpio, Inventory::NmiHandlerType, Miv::NoKey) \
  ROW(3, EnumValue, sb800Gpio, Sb800Gpio, Inventory::NmiHandlerType, Miv::NoKey)   \
  ROW(4, EnumValue, broadwellPchGpio, BroadwellPchGpio, Inventory::NmiHandlerType, Miv::NoKey)
