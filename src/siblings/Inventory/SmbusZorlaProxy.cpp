#include <siblings/Inventory/Smbus.h>

namespace Inventory::Smbus {

MIV_ATTR_TABLE(ZorlaProxy, SIBLING_SMBUS_ZORLA_PROXY_ATTRIBUTES)
MIV_ENTITY_COMMON(ZorlaProxy, Miv::Entity)

ZorlaProxy::ZorlaProxy(Hardware::KobusAccelId id) : Miv::Entity(Miv::Name(Hardware::valueToStrep(id))), id_(id) {}
ZorlaProxy::~ZorlaProxy() = default;

}  // namespace Inventory::Smbus
