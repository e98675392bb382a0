#include <invryx/entities/blocks/RyxInterruptBlockBit.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxInterruptBlockBit, INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxInterruptBlockBit, IntCtrl)

RyxInterruptBlockBit::RyxInterruptBlockBit(U32 bitpos) : IntCtrl(Miv::Name()), bitpos_(bitpos) {}
RyxInterruptBlockBit::~RyxInterruptBlockBit() = default;

}  // namespace Inventory
