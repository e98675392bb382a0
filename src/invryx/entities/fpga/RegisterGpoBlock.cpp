/*
 * Maintains plain outputs under their bit positions: lookup, creation on demand, removal and
 * notification all go through the one map `bit_`. Reactors are given the position, not the object,
 * and so ask bit() for the current state.
 */
#include <invryx/entities/fpga/RegisterGpoBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(RegisterGpoBlock, INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(RegisterGpoBlock, FpgaBlock)

RegisterGpoBlock::RegisterGpoBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
RegisterGpoBlock::~RegisterGpoBlock() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

Miv::Ptr<RegisterGpo> RegisterGpoBlock::bit(U32 bitpos) const { return bit_.get(*this, bitpos); }

Miv::ValidPtr<RegisterGpo> RegisterGpoBlock::bitIs(U32 bitpos) {
  // The check of an existing bit is empty because the position, already matched as the key, is the
  // sole constructor argument; a second bitIs(5) therefore returns the first bit.
  return bit_.getOrCreate(
      *this, bitpos, [](RegisterGpo&) {}, [&] { return Miv::Ptr<RegisterGpo>(new RegisterGpo(bitpos)); },
      &RegisterGpoBlock::bitNotify);
}

Miv::Ptr<RegisterGpo> RegisterGpoBlock::newBit(U32 bitpos) {
  return bit_.create(*this, bitpos, [&] { return Miv::Ptr<RegisterGpo>(new RegisterGpo(bitpos)); });
}

Miv::Ptr<RegisterGpo> RegisterGpoBlock::bitDel(U32 bitpos) {
  return bit_.del(*this, bitpos, &RegisterGpoBlock::bitNotify);
}
Miv::Ptr<RegisterGpo> RegisterGpoBlock::bitDel(BitMap::Iterator& it) {
  return bit_.del(*this, it, &RegisterGpoBlock::bitNotify);
}
void RegisterGpoBlock::bitDelAll() { bit_.delAll(*this, &RegisterGpoBlock::bitNotify); }
void RegisterGpoBlock::bitNotify(U32 bitpos) { Pattern::notifyKey(*this, bit_.id(), &NotifieeConst::onBit, bitpos); }

}  // namespace Inventory
