/*
 * Presents an Inventory::PciComponent through the generic interface, building on the ComponentBase
 * view and adding address, PCI id and connection. A view of this type owns two adapters, the
 * inherited one and its own, and both members are called mivAdapter_, so the inherited one is
 * written with its class name. This type's adapter handles the inherited attributes as well as the
 * new ones and forwards them to this view. The constructor therefore turns the inherited adapter's
 * registration off before it binds the entity.
 */
#include <siblings/Inventory/genericif/PciComponent.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// Passing the base's mivTable links the inherited attributes to this table. The last argument is
// sameUnit here, where the tables without a base have entity.
MIV_GENERIC_TABLE(Inventory::PciComponent, SIBLING_PCI_COMPONENT_ATTRIBUTES, &ComponentBase::GenericIf_::mivTable, sameUnit)
MIV_GENERIC_IF_COMMON(PciComponent)


PciComponent::GenericIf_::GenericIf_(Miv::Ptr<PciComponent> const& entity, bool isConst) : ComponentBase::GenericIf_(entity, isConst) {
  // By now the ComponentBase constructor has made its own adapter and bound it to the same entity.
  // This line fills the second, separate member of this class.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // The adapter made above handles the inherited attributes too, so with both registered a change
  // of, say, the description could come in twice. This must follow the base constructor, which
  // creates the adapter being switched here.
  ComponentBase::GenericIf_::mivAdapter_->isRegisteredNotifieeIs(false);
  isRegisteredNotifieeIs(false);
  // Qualified like the base's call, but this time it reaches the override that knows both
  // adapters.
  PciComponent::GenericIf_::notifierIs(entity);
}
// Releases this class's adapter only; the ComponentBase destructor runs afterwards and releases
// the inherited one.
PciComponent::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }
// Both adapters are passed, the inherited one first. Leaving one out would let the two get out of
// step when notification is switched.
void PciComponent::GenericIf_::hasNotificationActiveIs(bool on) { Pattern::GenericIf::switchNotification(*this, on, ComponentBase::GenericIf_::mivAdapter_.ptr(), mivAdapter_.ptr()); }
// The own adapter goes in as the smart pointer itself and the inherited one as a bare pointer, so
// both can follow the view to the new entity.
void PciComponent::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) { Pattern::GenericIf::moveTo<PciComponent>(*this, n, mivAdapter_, ComponentBase::GenericIf_::mivAdapter_.ptr()); }
void PciComponent::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// The inherited attributes take their ids from ComponentBase::MivAttr. The qualifier matters,
// because plain MivAttr in this class means PciComponent's own ids, as used from onAddress on.
void PciComponent::GenericIf_::onDescription() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::description); }
void PciComponent::GenericIf_::onModelName() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::modelName); }
void PciComponent::GenericIf_::onVendorType() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::vendorType); }
void PciComponent::GenericIf_::onHardwareRev() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::hardwareRev); }
void PciComponent::GenericIf_::onFirmwareRev() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::firmwareRev); }
void PciComponent::GenericIf_::onSerialNum() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::serialNum); }
void PciComponent::GenericIf_::onMfgName() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::mfgName); }
void PciComponent::GenericIf_::onMfgDate() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::mfgDate); }
void PciComponent::GenericIf_::onApi() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::api); }
void PciComponent::GenericIf_::onRequirement() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::requirement); }
void PciComponent::GenericIf_::onUNum() { Pattern::GenericIf::reportPlain(*this, ComponentBase::MivAttr::uNum); }
// From here on the attributes are this type's own, so the unqualified MivAttr is the right one.
void PciComponent::GenericIf_::onAddress() { Pattern::GenericIf::reportPlain(*this, MivAttr::address); }
void PciComponent::GenericIf_::onPciId() { Pattern::GenericIf::reportPlain(*this, MivAttr::pciId); }
void PciComponent::GenericIf_::onConnection() { Pattern::GenericIf::reportPlain(*this, MivAttr::connection); }

Miv::Ptr<PciComponent::GenericIf_::GenericIf_Adapter_> PciComponent::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<PciComponent> const& entity, PciComponent::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
PciComponent::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// GenericIf_ here names the PciComponent view, so even an inherited attribute goes through this
// class's handler and not the one in ComponentBase.
void PciComponent::GenericIf_::GenericIf_Adapter_::onDescription() { forward([](GenericIf_& v) { v.onDescription(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onModelName() { forward([](GenericIf_& v) { v.onModelName(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onVendorType() { forward([](GenericIf_& v) { v.onVendorType(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onHardwareRev() { forward([](GenericIf_& v) { v.onHardwareRev(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onFirmwareRev() { forward([](GenericIf_& v) { v.onFirmwareRev(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onSerialNum() { forward([](GenericIf_& v) { v.onSerialNum(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onMfgName() { forward([](GenericIf_& v) { v.onMfgName(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onMfgDate() { forward([](GenericIf_& v) { v.onMfgDate(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onApi() { forward([](GenericIf_& v) { v.onApi(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onRequirement() { forward([](GenericIf_& v) { v.onRequirement(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onUNum() { forward([](GenericIf_& v) { v.onUNum(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onAddress() { forward([](GenericIf_& v) { v.onAddress(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onPciId() { forward([](GenericIf_& v) { v.onPciId(); }); }
void PciComponent::GenericIf_::GenericIf_Adapter_::onConnection() { forward([](GenericIf_& v) { v.onConnection(); }); }

}  // namespace Inventory
