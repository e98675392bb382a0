#include <invryx/entities/blocks/Max24305StatusBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(Max24305StatusBlock, INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(Max24305StatusBlock, Max24305Block)

Max24305StatusBlock::Max24305StatusBlock(Miv::Name name, U32 offset) : Max24305Block(std::move(name), offset) {}
Max24305StatusBlock::~Max24305StatusBlock() = default;

}  // namespace Inventory
