#include <invryx/entities/blocks/LedFlashBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(LedFlashBlock, INVRYX_LED_FLASH_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(LedFlashBlock, FpgaBlock)

LedFlashBlock::LedFlashBlock(Miv::Name name, U32 offset, U32 id) : FpgaBlock(std::move(name), offset), id_(id) {}
LedFlashBlock::~LedFlashBlock() = default;

}  // namespace Inventory
