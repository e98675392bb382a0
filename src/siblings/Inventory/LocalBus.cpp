#include <siblings/Inventory/LocalBus.h>

namespace Inventory {

MIV_ATTR_TABLE(LocalBus, SIBLING_LOCAL_BUS_ATTRIBUTES)
MIV_ENTITY_COMMON(LocalBus, Miv::Entity)

LocalBus::LocalBus(Miv::Name name) : Miv::Entity(std::move(name)) {}
LocalBus::~LocalBus() = default;

}  // namespace Inventory
