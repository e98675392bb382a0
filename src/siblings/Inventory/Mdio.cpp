#include <siblings/Inventory/Mdio.h>

namespace Inventory::Mdio {

MIV_ATTR_TABLE(AccelBlock, SIBLING_MDIO_ACCEL_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(AccelBlock, Miv::Entity)

AccelBlock::AccelBlock(Hardware::KobusAccelId id, U32 offset, Units::Megahertz const& busSpeed)
    : Miv::Entity(Miv::Name(Hardware::valueToStrep(id))), id_(id), offset_(offset), busSpeed_(busSpeed) {}
AccelBlock::~AccelBlock() = default;

}  // namespace Inventory::Mdio
