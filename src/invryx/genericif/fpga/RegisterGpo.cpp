/*
 * Exposes RegisterGpo through the generic attribute interface and reports changes to two
 * attributes declared by Gpo. The adapter receives the entity's callback and forwards it to the
 * view, which makes the report. The view does not derive from Gpo's view, so it carries its own
 * handlers for these attributes.
 */
#include <invryx/genericif/fpga/RegisterGpo.h>

#include <pattern/genericif/Macros.h>
#include <siblings/Inventory/genericif/Gpo.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RegisterGpo, INVRYX_REGISTER_GPO_ATTRIBUTES, &Gpo::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(RegisterGpo)

RegisterGpo::GenericIf_::GenericIf_(Miv::Ptr<RegisterGpo> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RegisterGpo::GenericIf_::notifierIs(entity);
}
// The adapter is reference counted and was given a plain pointer to this view, so it is released
// here, before the view's members are destroyed.
RegisterGpo::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RegisterGpo::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RegisterGpo::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RegisterGpo>(*this, n, mivAdapter_);
}
void RegisterGpo::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// The id comes from Gpo's MivAttr, so the change is reported under the parent type's id.
void RegisterGpo::GenericIf_::onActiveType() { Pattern::GenericIf::reportPlain(*this, Gpo::MivAttr::activeType); }
void RegisterGpo::GenericIf_::onFruGpo() { Pattern::GenericIf::reportPlain(*this, Gpo::MivAttr::fruGpo); }

Miv::Ptr<RegisterGpo::GenericIf_::GenericIf_Adapter_> RegisterGpo::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<RegisterGpo> const& entity, RegisterGpo::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RegisterGpo::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RegisterGpo::GenericIf_::GenericIf_Adapter_::onActiveType() {
  forward([](GenericIf_& v) { v.onActiveType(); });
}
void RegisterGpo::GenericIf_::GenericIf_Adapter_::onFruGpo() {
  forward([](GenericIf_& v) { v.onFruGpo(); });
}

}  // namespace Inventory
