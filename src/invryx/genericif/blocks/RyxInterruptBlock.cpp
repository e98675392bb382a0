#include <invryx/genericif/blocks/RyxInterruptBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxInterruptBlock, INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(RyxInterruptBlock)
MIV_GENERIC_IF_ITERATION(RyxInterruptBlock)

RyxInterruptBlock::GenericIf_::GenericIf_(Miv::Ptr<RyxInterruptBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxInterruptBlock::GenericIf_::notifierIs(entity);
}
RyxInterruptBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxInterruptBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxInterruptBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxInterruptBlock>(*this, n, mivAdapter_);
}
void RyxInterruptBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void RyxInterruptBlock::GenericIf_::onBit(U32 key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::bit, mivAdapter_->bitPending, key);
}
void RyxInterruptBlock::GenericIf_::onBit() { Pattern::GenericIf::reportWhole(*this, MivAttr::bit); }

Miv::Ptr<RyxInterruptBlock::GenericIf_::GenericIf_Adapter_>
RyxInterruptBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<RyxInterruptBlock> const& entity,
                                                                        RyxInterruptBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxInterruptBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RyxInterruptBlock::GenericIf_::GenericIf_Adapter_::onBit(U32 key) {
  forward([&](GenericIf_& v) { v.onBit(key); });
}
void RyxInterruptBlock::GenericIf_::GenericIf_Adapter_::onBit() {
  forward([](GenericIf_& v) { v.onBit(); });
}

}  // namespace Inventory
