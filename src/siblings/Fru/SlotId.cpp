#include <siblings/Fru/SlotId.h>

#include <miv/core/Strep.h>

namespace Fru {

Miv::String8 SlotId::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(SlotId id) { return Miv::valueToStrep(static_cast<unsigned long long>(id.value())); }

}  // namespace Fru
