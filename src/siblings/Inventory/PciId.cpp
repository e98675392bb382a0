#include <siblings/Inventory/PciId.h>

#include <miv/core/Strep.h>

namespace Inventory {

Miv::String8 PciId::mivStrep() const {
  return Miv::format("%04x:%04x %04x:%04x", unsigned{vendorId}, unsigned{deviceId}, unsigned{subsystemVendorId},
                     unsigned{subsystemId});
}

}  // namespace Inventory
