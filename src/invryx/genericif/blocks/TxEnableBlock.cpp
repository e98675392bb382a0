#include <invryx/genericif/blocks/TxEnableBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::TxEnableBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(TxEnableBlock)
MIV_GENERIC_IF_ITERATION(TxEnableBlock)

TxEnableBlock::GenericIf_::GenericIf_(Miv::Ptr<TxEnableBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  TxEnableBlock::GenericIf_::notifierIs(entity);
}
TxEnableBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void TxEnableBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void TxEnableBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<TxEnableBlock>(*this, n, mivAdapter_);
}
void TxEnableBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

void TxEnableBlock::GenericIf_::onPort(Inventory::PortId key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::port, mivAdapter_->portPending, key);
}
void TxEnableBlock::GenericIf_::onPort() { Pattern::GenericIf::reportWhole(*this, MivAttr::port); }

Miv::Ptr<TxEnableBlock::GenericIf_::GenericIf_Adapter_>
TxEnableBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<TxEnableBlock> const& entity,
                                                                    TxEnableBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
TxEnableBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void TxEnableBlock::GenericIf_::GenericIf_Adapter_::onPort(Inventory::PortId key) {
  forward([&](GenericIf_& v) { v.onPort(key); });
}
void TxEnableBlock::GenericIf_::GenericIf_Adapter_::onPort() {
  forward([](GenericIf_& v) { v.onPort(); });
}

}  // namespace Inventory
