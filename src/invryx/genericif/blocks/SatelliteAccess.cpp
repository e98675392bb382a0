#include <invryx/genericif/blocks/SatelliteAccess.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::SatelliteAccess, INVRYX_SATELLITE_ACCESS_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(SatelliteAccess)

SatelliteAccess::GenericIf_::GenericIf_(Miv::Ptr<SatelliteAccess> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  SatelliteAccess::GenericIf_::notifierIs(entity);
}
SatelliteAccess::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void SatelliteAccess::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void SatelliteAccess::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<SatelliteAccess>(*this, n, mivAdapter_);
}
void SatelliteAccess::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void SatelliteAccess::GenericIf_::onPageReg() { Pattern::GenericIf::reportPlain(*this, MivAttr::pageReg); }
void SatelliteAccess::GenericIf_::onPageOffsetReg() { Pattern::GenericIf::reportPlain(*this, MivAttr::pageOffsetReg); }
void SatelliteAccess::GenericIf_::onMask() { Pattern::GenericIf::reportPlain(*this, MivAttr::mask); }

Miv::Ptr<SatelliteAccess::GenericIf_::GenericIf_Adapter_>
SatelliteAccess::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<SatelliteAccess> const& entity,
                                                                      SatelliteAccess::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
SatelliteAccess::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void SatelliteAccess::GenericIf_::GenericIf_Adapter_::onPageReg() {
  forward([](GenericIf_& v) { v.onPageReg(); });
}
void SatelliteAccess::GenericIf_::GenericIf_Adapter_::onPageOffsetReg() {
  forward([](GenericIf_& v) { v.onPageOffsetReg(); });
}
void SatelliteAccess::GenericIf_::GenericIf_Adapter_::onMask() {
  forward([](GenericIf_& v) { v.onMask(); });
}

}  // namespace Inventory
