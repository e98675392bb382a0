/*
 * Gives set/clear outputs a keyed home: bitIs creates an output on demand, the deleters take it
 * out, and both paths pass bitNotify along to report the position.
 */
#include <invryx/entities/fpga/SetClearGpoBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(SetClearGpoBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(SetClearGpoBlock, FpgaBlock)

SetClearGpoBlock::SetClearGpoBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
// The body runs before `bit_` and the base are destroyed, so the map can still be emptied here.
SetClearGpoBlock::~SetClearGpoBlock() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

Miv::Ptr<SetClearGpo> SetClearGpoBlock::bit(U32 bitpos) const { return bit_.get(*this, bitpos); }

Miv::ValidPtr<SetClearGpo> SetClearGpoBlock::bitIs(U32 bitpos) {
  return bit_.getOrCreate(
      *this, bitpos, [](SetClearGpo&) {}, [&] { return Miv::Ptr<SetClearGpo>(new SetClearGpo(bitpos)); },
      &SetClearGpoBlock::bitNotify);
}

Miv::Ptr<SetClearGpo> SetClearGpoBlock::newBit(U32 bitpos) {
  // The position is used twice, as map key and as constructor argument, so that key and output
  // agree.
  return bit_.create(*this, bitpos, [&] { return Miv::Ptr<SetClearGpo>(new SetClearGpo(bitpos)); });
}

Miv::Ptr<SetClearGpo> SetClearGpoBlock::bitDel(U32 bitpos) { return bit_.del(*this, bitpos, &SetClearGpoBlock::bitNotify); }
Miv::Ptr<SetClearGpo> SetClearGpoBlock::bitDel(BitMap::Iterator& it) { return bit_.del(*this, it, &SetClearGpoBlock::bitNotify); }
void SetClearGpoBlock::bitDelAll() { bit_.delAll(*this, &SetClearGpoBlock::bitNotify); }
void SetClearGpoBlock::bitNotify(U32 bitpos) { Pattern::notifyKey(*this, bit_.id(), &NotifieeConst::onBit, bitpos); }

}  // namespace Inventory
