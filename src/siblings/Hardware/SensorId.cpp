#include <siblings/Hardware/SensorId.h>

#include <miv/core/Strep.h>

namespace Hardware {

Miv::String8 SensorId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(SensorId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

}  // namespace Hardware
