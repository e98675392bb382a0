/*
 * Links names to register outputs for a status block, with lookup, replacement and removal handed
 * to one map, statusGpo_. The setter and the removal calls give that map the same notifier. It
 * reports a change by name, so a reactor has to look the output up itself.
 */
#include <invryx/entities/fpga/UserFpgaStatusBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(UserFpgaStatusBlock, INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(UserFpgaStatusBlock, FpgaBlock)

UserFpgaStatusBlock::UserFpgaStatusBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
UserFpgaStatusBlock::~UserFpgaStatusBlock() = default;

Miv::Ptr<RegisterGpo> UserFpgaStatusBlock::statusGpo(Miv::String8 const& name) const {
  return statusGpo_.get(*this, name);
}

void UserFpgaStatusBlock::statusGpoIs(Miv::String8 name, Miv::Ptr<RegisterGpo> const& gpo) {
  statusGpo_.setRef(*this, name, gpo, &UserFpgaStatusBlock::statusGpoNotify);
}

// Calls create without the entity or the notifier, so a direct caller has to announce the entry
// through statusGpoNotify.
Miv::Ptr<UserFpgaStatusBlock::MivStatusGpo> UserFpgaStatusBlock::newStatusGpo(Miv::String8 name,
                                                                              Miv::Ptr<RegisterGpo> const& gpo) {
  return statusGpo_.create(std::move(name), gpo);
}

Miv::Ptr<RegisterGpo> UserFpgaStatusBlock::statusGpoDel(Miv::String8 name) {
  return statusGpo_.del(*this, name, &UserFpgaStatusBlock::statusGpoNotify);
}
Miv::Ptr<RegisterGpo> UserFpgaStatusBlock::statusGpoDel(StatusGpoMap::Iterator& it) {
  return statusGpo_.del(*this, it, &UserFpgaStatusBlock::statusGpoNotify);
}
void UserFpgaStatusBlock::statusGpoDelAll() { statusGpo_.delAll(*this, &UserFpgaStatusBlock::statusGpoNotify); }
void UserFpgaStatusBlock::statusGpoNotify(Miv::String8 name) {
  Pattern::notifyKey(*this, statusGpo_.id(), &NotifieeConst::onStatusGpo, name);
}

}  // namespace Inventory
