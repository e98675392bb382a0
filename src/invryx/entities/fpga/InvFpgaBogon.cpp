/*
 * Keeps two independent collections of output blocks, in which blocks are found, made and removed
 * by name. The get-or-create methods look the name up, check the offset of a block already there,
 * and otherwise build one from name and offset. These methods and the deleters pass the
 * collection's own notify method along as a member pointer, so that reactors hear of the change.
 * The destructor takes out the blocks that remain.
 */
#include <invryx/entities/fpga/InvFpgaBogon.h>

namespace Inventory {

MIV_ATTR_TABLE(InvFpgaBogon, INVRYX_INV_FPGA_BOGON_ATTRIBUTES)
MIV_ENTITY_COMMON(InvFpgaBogon, Miv::Entity)

InvFpgaBogon::InvFpgaBogon(Miv::Name name) : Miv::Entity(std::move(name)) {}
// Done in the destructor body because both maps are still alive here; members are destroyed only
// after the body ends.
InvFpgaBogon::~InvFpgaBogon() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

Miv::Ptr<SetClearGpoBlock> InvFpgaBogon::dummySetClearGpoBlock(Miv::Name const& name) const {
  return dummySetClearGpoBlock_.get(*this, name);
}

Miv::ValidPtr<SetClearGpoBlock> InvFpgaBogon::dummySetClearGpoBlockIs(Miv::Name name, U32 offset) {
  return dummySetClearGpoBlock_.getOrCreate(
      *this, name,
      [&](FpgaBlock const& m) {
        // With a block `a` held at offset 16, asking for `a` at 16 passes this check and yields
        // that block, while `a` at 32 is refused. Taking the base type suffices, since the offset
        // lives in FpgaBlock.
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<SetClearGpoBlock>(new SetClearGpoBlock(name, offset)); },
      &InvFpgaBogon::dummySetClearGpoBlockNotify);
}

Miv::Ptr<SetClearGpoBlock> InvFpgaBogon::newDummySetClearGpoBlock(Miv::Name name, U32 offset) {
  return dummySetClearGpoBlock_.create(*this, name,
                                       [&] { return Miv::Ptr<SetClearGpoBlock>(new SetClearGpoBlock(name, offset)); });
}

Miv::Ptr<SetClearGpoBlock> InvFpgaBogon::dummySetClearGpoBlockDel(Miv::Name const& name) {
  return dummySetClearGpoBlock_.del(*this, name, &InvFpgaBogon::dummySetClearGpoBlockNotify);
}
Miv::Ptr<SetClearGpoBlock> InvFpgaBogon::dummySetClearGpoBlockDel(DummySetClearGpoBlockMap::Iterator& it) {
  return dummySetClearGpoBlock_.del(*this, it, &InvFpgaBogon::dummySetClearGpoBlockNotify);
}
void InvFpgaBogon::dummySetClearGpoBlockDelAll() {
  dummySetClearGpoBlock_.delAll(*this, &InvFpgaBogon::dummySetClearGpoBlockNotify);
}
void InvFpgaBogon::dummySetClearGpoBlockNotify(Miv::Name name) {
  // Only the name travels to the reactors, which must look it up to learn whether the block is
  // there or gone.
  Pattern::notifyKey(*this, dummySetClearGpoBlock_.id(), &NotifieeConst::onDummySetClearGpoBlock, name);
}

Miv::Ptr<RegisterGpoBlock> InvFpgaBogon::dummyRegisterGpoBlock(Miv::Name const& name) const {
  return dummyRegisterGpoBlock_.get(*this, name);
}

Miv::ValidPtr<RegisterGpoBlock> InvFpgaBogon::dummyRegisterGpoBlockIs(Miv::Name name, U32 offset) {
  return dummyRegisterGpoBlock_.getOrCreate(
      *this, name,
      [&](FpgaBlock const& m) {
        // A register block is constructed from name and offset alone, so with the name already
        // matched as the key, only the offset is left to compare.
        Pattern::checkReinstantiation(m, Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset));
      },
      [&] { return Miv::Ptr<RegisterGpoBlock>(new RegisterGpoBlock(name, offset)); },
      &InvFpgaBogon::dummyRegisterGpoBlockNotify);
}

Miv::Ptr<RegisterGpoBlock> InvFpgaBogon::newDummyRegisterGpoBlock(Miv::Name name, U32 offset) {
  return dummyRegisterGpoBlock_.create(*this, name,
                                       [&] { return Miv::Ptr<RegisterGpoBlock>(new RegisterGpoBlock(name, offset)); });
}

Miv::Ptr<RegisterGpoBlock> InvFpgaBogon::dummyRegisterGpoBlockDel(Miv::Name const& name) {
  return dummyRegisterGpoBlock_.del(*this, name, &InvFpgaBogon::dummyRegisterGpoBlockNotify);
}
Miv::Ptr<RegisterGpoBlock> InvFpgaBogon::dummyRegisterGpoBlockDel(DummyRegisterGpoBlockMap::Iterator& it) {
  return dummyRegisterGpoBlock_.del(*this, it, &InvFpgaBogon::dummyRegisterGpoBlockNotify);
}
void InvFpgaBogon::dummyRegisterGpoBlockDelAll() {
  dummyRegisterGpoBlock_.delAll(*this, &InvFpgaBogon::dummyRegisterGpoBlockNotify);
}
void InvFpgaBogon::dummyRegisterGpoBlockNotify(Miv::Name name) {
  Pattern::notifyKey(*this, dummyRegisterGpoBlock_.id(), &NotifieeConst::onDummyRegisterGpoBlock, name);
}

}  // namespace Inventory
