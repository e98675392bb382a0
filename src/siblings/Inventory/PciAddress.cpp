#include <siblings/Inventory/PciAddress.h>

#include <miv/core/Strep.h>

namespace Inventory {

Miv::String8 PciAddress::mivStrep() const {
  return Miv::format("%04x:%02x:%02x.%x", unsigned{domain}, unsigned{bus}, unsigned{device}, unsigned{function});
}

}  // namespace Inventory
