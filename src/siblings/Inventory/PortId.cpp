#include <siblings/Inventory/PortId.h>

#include <miv/core/Strep.h>

namespace Inventory {

void throwPortIdRange() { Miv::throwRangeException("PortId::value < PortId::min or > PortId::max not allowed"); }

Miv::String8 PortId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(PortId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

PortId sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, PortId*) {
  return PortId(Miv::sequenceToValue(it, end, static_cast<long long*>(nullptr)));
}

}  // namespace Inventory
