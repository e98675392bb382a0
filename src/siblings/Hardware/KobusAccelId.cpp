#include <siblings/Hardware/KobusAccelId.h>

#include <miv/core/Strep.h>

namespace Hardware {

void throwKobusAccelIdRange() { Miv::throwRangeException("KobusAccelId::value > 0x7f not allowed"); }

Miv::String8 KobusAccelId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(KobusAccelId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

}  // namespace Hardware
