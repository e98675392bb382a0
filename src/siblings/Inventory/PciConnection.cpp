#include <siblings/Inventory/PciConnection.h>

namespace Inventory {

MIV_ATTR_TABLE(PciConnection, SIBLING_PCI_CONNECTION_ATTRIBUTES)
MIV_ENTITY_COMMON(PciConnection, Miv::Entity)

PciConnection::PciConnection(U32 link) : Miv::Entity(Miv::Name()), link_(link) {}
PciConnection::~PciConnection() = default;

}  // namespace Inventory
