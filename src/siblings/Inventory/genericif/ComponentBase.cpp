/*
 * Presents an Inventory::ComponentBase through the generic interface and turns its changes into
 * reports by attribute id. A change arrives at the nested adapter, whose handler forwards to the
 * handler of the same name on the view, which in turn reports the matching MivAttr id. The view
 * and its adapter point at each other, so the constructor makes the adapter before it binds the
 * entity, and the destructor releases it. Switching notification, moving to another entity and
 * zombie handling are delegated to shared templates that work on the same adapter.
 */
#include <siblings/Inventory/genericif/ComponentBase.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// The nullptr stands where a derived type names its base's table; PciComponent passes this type's
// mivTable there.
MIV_GENERIC_TABLE(Inventory::ComponentBase, SIBLING_COMPONENT_BASE_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(ComponentBase)


ComponentBase::GenericIf_::GenericIf_(Miv::Ptr<ComponentBase> const& entity, bool isConst) : Miv::GenericIfEntity(nullptr, isConst) {
  // The adapter must exist before notifierIs below, which hands mivAdapter_ to moveTo. The base
  // class was given nullptr instead of the entity, so the binding happens in that last step.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  // The qualified name fixes which override runs. When a PciComponent view is being built, this
  // still binds the ComponentBase adapter, because the derived adapter does not exist yet.
  ComponentBase::GenericIf_::notifierIs(entity);
}
// The adapter was made with a bare pointer to this view, so it is released here, while the view's
// members still exist.
ComponentBase::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }
void ComponentBase::GenericIf_::hasNotificationActiveIs(bool on) { Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr()); }
// The notifier comes in as a general const PtrInterface; the template argument tells moveTo which
// entity type this view is for. The constructor uses this path too, so the first binding and later
// moves share one code path.
void ComponentBase::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) { Pattern::GenericIf::moveTo<ComponentBase>(*this, n, mivAdapter_); }
void ComponentBase::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// The report carries the attribute's id and no value. The handlers below differ only in that id,
// so a wrong id would announce a change of another attribute.
void ComponentBase::GenericIf_::onDescription() { Pattern::GenericIf::reportPlain(*this, MivAttr::description); }
void ComponentBase::GenericIf_::onModelName() { Pattern::GenericIf::reportPlain(*this, MivAttr::modelName); }
void ComponentBase::GenericIf_::onVendorType() { Pattern::GenericIf::reportPlain(*this, MivAttr::vendorType); }
void ComponentBase::GenericIf_::onHardwareRev() { Pattern::GenericIf::reportPlain(*this, MivAttr::hardwareRev); }
void ComponentBase::GenericIf_::onFirmwareRev() { Pattern::GenericIf::reportPlain(*this, MivAttr::firmwareRev); }
void ComponentBase::GenericIf_::onSerialNum() { Pattern::GenericIf::reportPlain(*this, MivAttr::serialNum); }
void ComponentBase::GenericIf_::onMfgName() { Pattern::GenericIf::reportPlain(*this, MivAttr::mfgName); }
void ComponentBase::GenericIf_::onMfgDate() { Pattern::GenericIf::reportPlain(*this, MivAttr::mfgDate); }
void ComponentBase::GenericIf_::onApi() { Pattern::GenericIf::reportPlain(*this, MivAttr::api); }
void ComponentBase::GenericIf_::onRequirement() { Pattern::GenericIf::reportPlain(*this, MivAttr::requirement); }
void ComponentBase::GenericIf_::onUNum() { Pattern::GenericIf::reportPlain(*this, MivAttr::uNum); }

Miv::Ptr<ComponentBase::GenericIf_::GenericIf_Adapter_> ComponentBase::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<ComponentBase> const& entity, ComponentBase::GenericIf_* genericIf) {
  // The view is passed as a plain pointer, while the entity is passed as a counted one.
  return new GenericIf_Adapter_(entity, genericIf);
}
ComponentBase::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Inside this nested class GenericIf_ means the ComponentBase view, so the lambda calls the
// handler defined above. The same pattern repeats for each attribute: an adapter handler without
// its forward call would swallow the change.
void ComponentBase::GenericIf_::GenericIf_Adapter_::onDescription() { forward([](GenericIf_& v) { v.onDescription(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onModelName() { forward([](GenericIf_& v) { v.onModelName(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onVendorType() { forward([](GenericIf_& v) { v.onVendorType(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onHardwareRev() { forward([](GenericIf_& v) { v.onHardwareRev(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onFirmwareRev() { forward([](GenericIf_& v) { v.onFirmwareRev(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onSerialNum() { forward([](GenericIf_& v) { v.onSerialNum(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onMfgName() { forward([](GenericIf_& v) { v.onMfgName(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onMfgDate() { forward([](GenericIf_& v) { v.onMfgDate(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onApi() { forward([](GenericIf_& v) { v.onApi(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onRequirement() { forward([](GenericIf_& v) { v.onRequirement(); }); }
void ComponentBase::GenericIf_::GenericIf_Adapter_::onUNum() { forward([](GenericIf_& v) { v.onUNum(); }); }

}  // namespace Inventory
