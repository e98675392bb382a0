/*
 * Presents an Inventory::IntCtrl through the generic interface, with one reported attribute,
 * fruIntCtrl. The adapter hears the entity's change and forwards it to the view, which reports the
 * attribute's id.
 */
#include <siblings/Inventory/genericif/IntCtrl.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::IntCtrl, SIBLING_INT_CTRL_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(IntCtrl)

IntCtrl::GenericIf_::GenericIf_(Miv::Ptr<IntCtrl> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  // The adapter has to be in place before the entity is bound two lines below, since moveTo works
  // on mivAdapter_.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  IntCtrl::GenericIf_::notifierIs(entity);
}
// Lets go of the adapter before the view it points to is gone.
IntCtrl::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void IntCtrl::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void IntCtrl::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  // Serves both the first binding from the constructor and any later change of entity.
  Pattern::GenericIf::moveTo<IntCtrl>(*this, n, mivAdapter_);
}
void IntCtrl::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

void IntCtrl::GenericIf_::onFruIntCtrl() { Pattern::GenericIf::reportPlain(*this, MivAttr::fruIntCtrl); }

Miv::Ptr<IntCtrl::GenericIf_::GenericIf_Adapter_> IntCtrl::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<IntCtrl> const& entity, IntCtrl::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
IntCtrl::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// First half of the report path; the view's onFruIntCtrl above is the second.
void IntCtrl::GenericIf_::GenericIf_Adapter_::onFruIntCtrl() {
  forward([](GenericIf_& v) { v.onFruIntCtrl(); });
}

}  // namespace Inventory
