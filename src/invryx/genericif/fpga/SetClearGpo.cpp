/*
 * Exposes SetClearGpo through the generic attribute interface, using Gpo's table as the parent.
 * Changes to the two Gpo attributes arrive at the adapter, which is the entity's notifiee, and are
 * forwarded to the view for reporting. The same adapter is passed along when the view is moved to
 * another entity, switched on or off, or made a zombie.
 */
#include <invryx/genericif/fpga/SetClearGpo.h>

#include <pattern/genericif/Macros.h>
#include <siblings/Inventory/genericif/Gpo.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::SetClearGpo, INVRYX_SET_CLEAR_GPO_ATTRIBUTES, &Gpo::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(SetClearGpo)

SetClearGpo::GenericIf_::GenericIf_(Miv::Ptr<SetClearGpo> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // The view itself is not a registered notifiee; the adapter listens to the entity for it.
  isRegisteredNotifieeIs(false);
  SetClearGpo::GenericIf_::notifierIs(entity);
}
SetClearGpo::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void SetClearGpo::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void SetClearGpo::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<SetClearGpo>(*this, n, mivAdapter_);
}
void SetClearGpo::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// Uses Gpo's attribute id, matching the parent named in the table above.
void SetClearGpo::GenericIf_::onActiveType() { Pattern::GenericIf::reportPlain(*this, Gpo::MivAttr::activeType); }
void SetClearGpo::GenericIf_::onFruGpo() { Pattern::GenericIf::reportPlain(*this, Gpo::MivAttr::fruGpo); }

Miv::Ptr<SetClearGpo::GenericIf_::GenericIf_Adapter_> SetClearGpo::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<SetClearGpo> const& entity, SetClearGpo::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
SetClearGpo::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void SetClearGpo::GenericIf_::GenericIf_Adapter_::onActiveType() {
  forward([](GenericIf_& v) { v.onActiveType(); });
}
void SetClearGpo::GenericIf_::GenericIf_Adapter_::onFruGpo() {
  forward([](GenericIf_& v) { v.onFruGpo(); });
}

}  // namespace Inventory
