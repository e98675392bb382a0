#include <invryx/genericif/blocks/RyxFpgaProgrammingBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxFpgaProgrammingBlock, INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES,
                  &FpgaBlock::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(RyxFpgaProgrammingBlock)
MIV_GENERIC_IF_ITERATION(RyxFpgaProgrammingBlock)

RyxFpgaProgrammingBlock::GenericIf_::GenericIf_(Miv::Ptr<RyxFpgaProgrammingBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxFpgaProgrammingBlock::GenericIf_::notifierIs(entity);
}
RyxFpgaProgrammingBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxFpgaProgrammingBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxFpgaProgrammingBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxFpgaProgrammingBlock>(*this, n, mivAdapter_);
}
void RyxFpgaProgrammingBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void RyxFpgaProgrammingBlock::GenericIf_::onFpgaToBeProgrammed(Miv::Name key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::fpgaToBeProgrammed, mivAdapter_->fpgaToBeProgrammedPending, key);
}
void RyxFpgaProgrammingBlock::GenericIf_::onFpgaToBeProgrammed() {
  Pattern::GenericIf::reportWhole(*this, MivAttr::fpgaToBeProgrammed);
}

Miv::Ptr<RyxFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_>
RyxFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<RyxFpgaProgrammingBlock> const& entity, RyxFpgaProgrammingBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RyxFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::onFpgaToBeProgrammed(Miv::Name key) {
  forward([&](GenericIf_& v) { v.onFpgaToBeProgrammed(key); });
}
void RyxFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_::onFpgaToBeProgrammed() {
  forward([](GenericIf_& v) { v.onFpgaToBeProgrammed(); });
}

}  // namespace Inventory
