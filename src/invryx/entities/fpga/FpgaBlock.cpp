/*
 * Stores a block's offset once, at construction, and hands the name to the entity base class.
 */
#include <invryx/entities/fpga/FpgaBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(FpgaBlock, INVRYX_FPGA_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(FpgaBlock, Miv::Entity)

FpgaBlock::FpgaBlock(Miv::Name name, U32 offset) : Miv::Entity(std::move(name)), offset_(offset) {}

FpgaBlock::~FpgaBlock() = default;

}  // namespace Inventory
