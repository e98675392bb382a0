#include <siblings/Inventory/Smbus.h>

namespace Inventory::Smbus {

MIV_ATTR_TABLE(AccelBlock, SIBLING_SMBUS_ACCEL_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(AccelBlock, Miv::Entity)

AccelBlock::AccelBlock(Hardware::KobusAccelId id, U32 offset)
    : Miv::Entity(Miv::Name(Hardware::valueToStrep(id))), id_(id), offset_(offset) {}
AccelBlock::~AccelBlock() = default;

}  // namespace Inventory::Smbus
