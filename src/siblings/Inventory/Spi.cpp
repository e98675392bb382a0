#include <siblings/Inventory/Spi.h>

namespace Inventory::Spi {

MIV_ATTR_TABLE(AccelBlock, SIBLING_SPI_ACCEL_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(AccelBlock, Miv::Entity)

AccelBlock::AccelBlock(Miv::Name name, Hardware::KobusAccelId id, U32 offset)
    : Miv::Entity(std::move(name)), id_(id), offset_(offset) {}
AccelBlock::~AccelBlock() = default;

}  // namespace Inventory::Spi
