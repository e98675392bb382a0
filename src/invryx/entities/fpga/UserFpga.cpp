/*
 * Manages the parts of a user FPGA in three ways. Five blocks sit in single slots, each filled by
 * a method that keeps a matching block or swaps in one built by its `new` counterpart. Reset
 * outputs sit in a map of references keyed by name, while the poll interval and the PCIe-access
 * output are simple attributes. Setters and deleters pass along the callback that tells the
 * reactors. Since the outputs are only referenced, removing one here ends the reference, not
 * necessarily the output.
 */
#include <invryx/entities/fpga/UserFpga.h>

namespace Inventory {

MIV_ATTR_TABLE(UserFpga, INVRYX_USER_FPGA_ATTRIBUTES)
MIV_ENTITY_COMMON(UserFpga, Miv::Entity)

UserFpga::UserFpga(Miv::Name name) : Miv::Entity(std::move(name)) {}
UserFpga::~UserFpga() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

Miv::Ptr<UserFpgaError> UserFpga::errorBlock() const { return errorBlock_.get(*this); }
Miv::ValidPtr<UserFpgaError> UserFpga::errorBlockIs(Miv::Name name) {
  // The constant true stands where the other blocks compare their offset: an error block is
  // constructed from its name alone, so the name decides whether it is kept.
  return errorBlock_.getOrReplace(
      *this, name, true, [&] { return newErrorBlock(name); }, &NotifieeConst::onErrorBlock);
}
Miv::Ptr<UserFpgaError> UserFpga::newErrorBlock(Miv::Name name) {
  return errorBlock_.create(*this, new UserFpgaError(std::move(name)));
}
Miv::Ptr<UserFpgaError> UserFpga::errorBlockDel() { return errorBlock_.del(*this, &NotifieeConst::onErrorBlock); }

Miv::Ptr<FpgaBlock> UserFpga::scratchBlock() const { return scratchBlock_.get(*this); }
Miv::ValidPtr<FpgaBlock> UserFpga::scratchBlockIs(Miv::Name name, U32 offset) {
  // The offset comparison is worked out before getOrReplace is entered, even while the slot is
  // empty. With `s` held at 16, a request for `s` at 16 keeps it; `s` at 32 or `t` at 16 builds a
  // new block.
  return scratchBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(scratchBlock_.ptr(), Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newScratchBlock(name, offset); }, &NotifieeConst::onScratchBlock);
}
Miv::Ptr<FpgaBlock> UserFpga::newScratchBlock(Miv::Name name, U32 offset) {
  return scratchBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> UserFpga::scratchBlockDel() { return scratchBlock_.del(*this, &NotifieeConst::onScratchBlock); }

Miv::Ptr<UserFpgaProgrammingBlock> UserFpga::programmingBlock() const { return programmingBlock_.get(*this); }
Miv::ValidPtr<UserFpgaProgrammingBlock> UserFpga::programmingBlockIs(Miv::Name name, U32 offset) {
  // The lambda copies the name rather than moving it, because getOrReplace was handed the same
  // object and may still need it.
  return programmingBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(programmingBlock_.ptr(),
                          Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newProgrammingBlock(name, offset); }, &NotifieeConst::onProgrammingBlock);
}
Miv::Ptr<UserFpgaProgrammingBlock> UserFpga::newProgrammingBlock(Miv::Name name, U32 offset) {
  return programmingBlock_.create(*this, new UserFpgaProgrammingBlock(std::move(name), offset));
}
Miv::Ptr<UserFpgaProgrammingBlock> UserFpga::programmingBlockDel() {
  return programmingBlock_.del(*this, &NotifieeConst::onProgrammingBlock);
}

Miv::Ptr<SetClearGpo> UserFpga::resetGpo(Miv::String8 const& name) const { return resetGpo_.get(*this, name); }
void UserFpga::resetGpoIs(Miv::String8 name, Miv::Ptr<SetClearGpo> const& gpo) {
  resetGpo_.setRef(*this, name, gpo, &UserFpga::resetGpoNotify);
}
Miv::Ptr<UserFpga::MivResetGpo> UserFpga::newResetGpo(Miv::String8 name, Miv::Ptr<SetClearGpo> const& gpo) {
  // Unlike the block factories, this passes no owner: the node only pairs a name with an output
  // that belongs elsewhere.
  return resetGpo_.create(std::move(name), gpo);
}
Miv::Ptr<SetClearGpo> UserFpga::resetGpoDel(Miv::String8 name) {
  return resetGpo_.del(*this, name, &UserFpga::resetGpoNotify);
}
Miv::Ptr<SetClearGpo> UserFpga::resetGpoDel(ResetGpoMap::Iterator& it) {
  return resetGpo_.del(*this, it, &UserFpga::resetGpoNotify);
}
void UserFpga::resetGpoDelAll() { resetGpo_.delAll(*this, &UserFpga::resetGpoNotify); }
void UserFpga::resetGpoNotify(Miv::String8 name) {
  Pattern::notifyKey(*this, resetGpo_.id(), &NotifieeConst::onResetGpo, name);
}

Miv::Ptr<FpgaBlock> UserFpga::revisionBlock() const { return revisionBlock_.get(*this); }
Miv::ValidPtr<FpgaBlock> UserFpga::revisionBlockIs(Miv::Name name, U32 offset) {
  return revisionBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(revisionBlock_.ptr(), Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newRevisionBlock(name, offset); }, &NotifieeConst::onRevisionBlock);
}
Miv::Ptr<FpgaBlock> UserFpga::newRevisionBlock(Miv::Name name, U32 offset) {
  // The type is the scratch block's too; slot and callback alone tell the two apart.
  return revisionBlock_.create(*this, new FpgaBlock(std::move(name), offset));
}
Miv::Ptr<FpgaBlock> UserFpga::revisionBlockDel() { return revisionBlock_.del(*this, &NotifieeConst::onRevisionBlock); }

Miv::Ptr<UserFpgaStatusBlock> UserFpga::statusBlock() const { return statusBlock_.get(*this); }
Miv::ValidPtr<UserFpgaStatusBlock> UserFpga::statusBlockIs(Miv::Name name, U32 offset) {
  return statusBlock_.getOrReplace(
      *this, name,
      Pattern::sameParams(statusBlock_.ptr(), Pattern::param(FpgaBlock::MivName::offset, offset, &FpgaBlock::offset)),
      [&] { return newStatusBlock(name, offset); }, &NotifieeConst::onStatusBlock);
}
Miv::Ptr<UserFpgaStatusBlock> UserFpga::newStatusBlock(Miv::Name name, U32 offset) {
  return statusBlock_.create(*this, new UserFpgaStatusBlock(std::move(name), offset));
}
Miv::Ptr<UserFpgaStatusBlock> UserFpga::statusBlockDel() {
  return statusBlock_.del(*this, &NotifieeConst::onStatusBlock);
}

void UserFpga::pollIntervalIs(double const& v) {
  // Member, attribute id and callback must belong to the same attribute, or reactors would be told
  // of the wrong change.
  Pattern::set(*this, pollInterval_, v, MivAttr::pollInterval, &NotifieeConst::onPollInterval);
}
void UserFpga::pcieAccessGpoIs(Miv::Ptr<RegisterGpo> const& v) {
  // Replacing the pointer drops the hold on the previous output, which then lives on only while
  // something else holds it.
  Pattern::set(*this, pcieAccessGpo_, v, MivAttr::pcieAccessGpo, &NotifieeConst::onPcieAccessGpo);
}

}  // namespace Inventory
