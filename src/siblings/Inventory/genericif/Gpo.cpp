/*
 * Presents an Inventory::Gpo through the generic interface and reports changes of its active type
 * and of its fruGpo by attribute id. The entity's change reaches the adapter, which forwards it to
 * the view, which makes the report.
 */
#include <siblings/Inventory/genericif/Gpo.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::Gpo, SIBLING_GPO_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(Gpo)

Gpo::GenericIf_::GenericIf_(Miv::Ptr<Gpo> const& entity, bool isConst) : Miv::GenericIfEntity(nullptr, isConst) {
  // Made first, because notifierIs hands this adapter to moveTo.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  Gpo::GenericIf_::notifierIs(entity);
}
// Ends the adapter's tie to this view, which it knows by a bare pointer.
Gpo::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void Gpo::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void Gpo::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<Gpo>(*this, n, mivAdapter_);
}
void Gpo::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// Reports the id alone, without the new value.
void Gpo::GenericIf_::onActiveType() { Pattern::GenericIf::reportPlain(*this, MivAttr::activeType); }
void Gpo::GenericIf_::onFruGpo() { Pattern::GenericIf::reportPlain(*this, MivAttr::fruGpo); }

Miv::Ptr<Gpo::GenericIf_::GenericIf_Adapter_> Gpo::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<Gpo> const& entity, Gpo::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
Gpo::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// The lambda receives the view from forward, so the adapter does not touch its stored pointer
// here.
void Gpo::GenericIf_::GenericIf_Adapter_::onActiveType() {
  forward([](GenericIf_& v) { v.onActiveType(); });
}
void Gpo::GenericIf_::GenericIf_Adapter_::onFruGpo() {
  forward([](GenericIf_& v) { v.onFruGpo(); });
}

}  // namespace Inventory
