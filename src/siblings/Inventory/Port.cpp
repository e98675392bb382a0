#include <siblings/Inventory/Port.h>

namespace Inventory {

MIV_ATTR_TABLE(Port, SIBLING_PORT_ATTRIBUTES)
MIV_ENTITY_COMMON(Port, Miv::Entity)

Port::Port(Miv::Name name, PortId id) : Miv::Entity(std::move(name)), id_(id) {}
Port::~Port() = default;

}  // namespace Inventory
