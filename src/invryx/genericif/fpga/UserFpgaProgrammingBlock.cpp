/*
 * Exposes the programming block of a user FPGA through the generic attribute interface and reports
 * changes to programmingDone. The view derives from FpgaBlock's view and therefore has a base
 * adapter as well as its own. The constructor takes the base adapter out of registration, and the
 * own adapter forwards the entity's callbacks to the view.
 */
#include <invryx/genericif/fpga/UserFpgaProgrammingBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// The sameUnit tag goes with a view that inherits its parent's view, as this one does from
// FpgaBlock::GenericIf_.
MIV_GENERIC_TABLE(Inventory::UserFpgaProgrammingBlock, INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES,
                  &FpgaBlock::GenericIf_::mivTable, sameUnit)
MIV_GENERIC_IF_COMMON(UserFpgaProgrammingBlock)

UserFpgaProgrammingBlock::GenericIf_::GenericIf_(Miv::Ptr<UserFpgaProgrammingBlock> const& entity, bool isConst)
    : FpgaBlock::GenericIf_(entity, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  FpgaBlock::GenericIf_::mivAdapter_->isRegisteredNotifieeIs(false);
  isRegisteredNotifieeIs(false);
  UserFpgaProgrammingBlock::GenericIf_::notifierIs(entity);
}
UserFpgaProgrammingBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void UserFpgaProgrammingBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, FpgaBlock::GenericIf_::mivAdapter_.ptr(), mivAdapter_.ptr());
}
void UserFpgaProgrammingBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  // The base adapter is passed too, so that the move covers both parts of the view.
  Pattern::GenericIf::moveTo<UserFpgaProgrammingBlock>(*this, n, mivAdapter_, FpgaBlock::GenericIf_::mivAdapter_.ptr());
}
void UserFpgaProgrammingBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void UserFpgaProgrammingBlock::GenericIf_::onProgrammingDone() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::programmingDone);
}

Miv::Ptr<UserFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_>
UserFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<UserFpgaProgrammingBlock> const& entity, UserFpgaProgrammingBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
// The view's own destructor has a release to do, but the adapter needs no extra cleanup.
UserFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void UserFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::onProgrammingDone() {
  forward([](GenericIf_& v) { v.onProgrammingDone(); });
}

}  // namespace Inventory
