#include <invryx/genericif/blocks/RyxInterruptBlockBit.h>

#include <pattern/genericif/Macros.h>
#include <siblings/Inventory/genericif/IntCtrl.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxInterruptBlockBit, INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES,
                  &IntCtrl::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(RyxInterruptBlockBit)

RyxInterruptBlockBit::GenericIf_::GenericIf_(Miv::Ptr<RyxInterruptBlockBit> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxInterruptBlockBit::GenericIf_::notifierIs(entity);
}
RyxInterruptBlockBit::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxInterruptBlockBit::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxInterruptBlockBit::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxInterruptBlockBit>(*this, n, mivAdapter_);
}
void RyxInterruptBlockBit::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void RyxInterruptBlockBit::GenericIf_::onFruIntCtrl() {
  Pattern::GenericIf::reportPlain(*this, IntCtrl::MivAttr::fruIntCtrl);
}

Miv::Ptr<RyxInterruptBlockBit::GenericIf_::GenericIf_Adapter_>
RyxInterruptBlockBit::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<RyxInterruptBlockBit> const& entity, RyxInterruptBlockBit::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxInterruptBlockBit::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RyxInterruptBlockBit::GenericIf_::GenericIf_Adapter_::onFruIntCtrl() {
  forward([](GenericIf_& v) { v.onFruIntCtrl(); });
}

}  // namespace Inventory
