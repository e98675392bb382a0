#include <invryx/entities/blocks/RyxInterruptBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxInterruptBlock, INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxInterruptBlock, FpgaBlock)

RyxInterruptBlock::RyxInterruptBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
RyxInterruptBlock::~RyxInterruptBlock() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

Miv::Ptr<RyxInterruptBlockBit> RyxInterruptBlock::bit(U32 bitpos) const { return bit_.get(*this, bitpos); }

Miv::ValidPtr<RyxInterruptBlockBit> RyxInterruptBlock::bitIs(U32 bitpos) {
  return bit_.getOrCreate(
      *this, bitpos, [](RyxInterruptBlockBit&) {},
      [&] { return Miv::Ptr<RyxInterruptBlockBit>(new RyxInterruptBlockBit(bitpos)); }, &RyxInterruptBlock::bitNotify);
}

Miv::Ptr<RyxInterruptBlockBit> RyxInterruptBlock::newBit(U32 bitpos) {
  return bit_.create(*this, bitpos, [&] { return Miv::Ptr<RyxInterruptBlockBit>(new RyxInterruptBlockBit(bitpos)); });
}

Miv::Ptr<RyxInterruptBlockBit> RyxInterruptBlock::bitDel(U32 bitpos) {
  return bit_.del(*this, bitpos, &RyxInterruptBlock::bitNotify);
}
Miv::Ptr<RyxInterruptBlockBit> RyxInterruptBlock::bitDel(BitMap::Iterator& it) {
  return bit_.del(*this, it, &RyxInterruptBlock::bitNotify);
}
void RyxInterruptBlock::bitDelAll() { bit_.delAll(*this, &RyxInterruptBlock::bitNotify); }
void RyxInterruptBlock::bitNotify(U32 bitpos) { Pattern::notifyKey(*this, bit_.id(), &NotifieeConst::onBit, bitpos); }

}  // namespace Inventory
