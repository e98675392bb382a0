/*
 * Reports changes of a status block's statusGpo collection to the view's observers, on top of what
 * the base FpgaBlock view reports. Two adapters are at work, the base view's and this class's own,
 * each in a member named mivAdapter_, so the base's is written with its class name. A callback
 * enters this class's adapter, goes through forward to the view, and ends in reportMember with a
 * key or reportWhole without one.
 */
#include <invryx/genericif/fpga/UserFpgaStatusBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::UserFpgaStatusBlock, INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES,
                  &FpgaBlock::GenericIf_::mivTable, sameUnit)
MIV_GENERIC_IF_COMMON(UserFpgaStatusBlock)
MIV_GENERIC_IF_ITERATION(UserFpgaStatusBlock)

UserFpgaStatusBlock::GenericIf_::GenericIf_(Miv::Ptr<UserFpgaStatusBlock> const& entity, bool isConst)
    : FpgaBlock::GenericIf_(entity, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // The base constructor has set its own adapter by now, so both it and this view can be switched
  // to false before notifierIs attaches the entity.
  FpgaBlock::GenericIf_::mivAdapter_->isRegisteredNotifieeIs(false);
  isRegisteredNotifieeIs(false);
  UserFpgaStatusBlock::GenericIf_::notifierIs(entity);
}
UserFpgaStatusBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void UserFpgaStatusBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, FpgaBlock::GenericIf_::mivAdapter_.ptr(), mivAdapter_.ptr());
}
void UserFpgaStatusBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  // Passes both adapters, so one call can move the base's part and this part to n together.
  Pattern::GenericIf::moveTo<UserFpgaStatusBlock>(*this, n, mivAdapter_, FpgaBlock::GenericIf_::mivAdapter_.ptr());
}
void UserFpgaStatusBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void UserFpgaStatusBlock::GenericIf_::onStatusGpo(Miv::String8 key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::statusGpo, mivAdapter_->statusGpoPending, key);
}
void UserFpgaStatusBlock::GenericIf_::onStatusGpo() { Pattern::GenericIf::reportWhole(*this, MivAttr::statusGpo); }

Miv::Ptr<UserFpgaStatusBlock::GenericIf_::GenericIf_Adapter_>
UserFpgaStatusBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<UserFpgaStatusBlock> const& entity,
                                                                          UserFpgaStatusBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
UserFpgaStatusBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void UserFpgaStatusBlock::GenericIf_::GenericIf_Adapter_::onStatusGpo(Miv::String8 key) {
  forward([&](GenericIf_& v) { v.onStatusGpo(key); });
}
void UserFpgaStatusBlock::GenericIf_::GenericIf_Adapter_::onStatusGpo() {
  forward([](GenericIf_& v) { v.onStatusGpo(); });
}

}  // namespace Inventory
