#include <invryx/genericif/blocks/RyxMdioBusSpeedBits.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxMdioBusSpeedBits, INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(RyxMdioBusSpeedBits)

RyxMdioBusSpeedBits::GenericIf_::GenericIf_(Miv::Ptr<RyxMdioBusSpeedBits> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxMdioBusSpeedBits::GenericIf_::notifierIs(entity);
}
RyxMdioBusSpeedBits::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxMdioBusSpeedBits::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxMdioBusSpeedBits::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxMdioBusSpeedBits>(*this, n, mivAdapter_);
}
void RyxMdioBusSpeedBits::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

Miv::Ptr<RyxMdioBusSpeedBits::GenericIf_::GenericIf_Adapter_>
RyxMdioBusSpeedBits::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<RyxMdioBusSpeedBits> const& entity,
                                                                          RyxMdioBusSpeedBits::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxMdioBusSpeedBits::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;

}  // namespace Inventory
