#include <invryx/entities/blocks/RyxMdioBusSpeedBits.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxMdioBusSpeedBits, INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxMdioBusSpeedBits, Miv::Entity)

RyxMdioBusSpeedBits::RyxMdioBusSpeedBits(Units::Megahertz const& busSpeed, U8 bitPattern)
    : Miv::Entity(Miv::Name()), busSpeed_(busSpeed), bitPattern_(bitPattern) {}
RyxMdioBusSpeedBits::~RyxMdioBusSpeedBits() = default;

}  // namespace Inventory
