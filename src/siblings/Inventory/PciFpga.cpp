#include <siblings/Inventory/PciFpga.h>

namespace Inventory {

MIV_ATTR_TABLE(PciFpga, SIBLING_PCI_FPGA_ATTRIBUTES)
MIV_ENTITY_COMMON(PciFpga, Miv::Entity)

PciFpga::PciFpga(Miv::Name name) : Miv::Entity(std::move(name)) {}
PciFpga::~PciFpga() = default;

}  // namespace Inventory
