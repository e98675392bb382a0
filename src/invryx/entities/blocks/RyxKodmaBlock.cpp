#include <invryx/entities/blocks/RyxKodmaBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxKodmaBlock, INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxKodmaBlock, FpgaBlock)

RyxKodmaBlock::RyxKodmaBlock(Miv::Name name, U32 offset, U32 txInterruptBit, U32 rxInterruptBit)
    : FpgaBlock(std::move(name), offset), txInterruptBit_(txInterruptBit), rxInterruptBit_(rxInterruptBit) {}
RyxKodmaBlock::~RyxKodmaBlock() = default;

}  // namespace Inventory
