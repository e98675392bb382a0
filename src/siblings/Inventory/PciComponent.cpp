#include <siblings/Inventory/PciComponent.h>

namespace Inventory {

MIV_ATTR_TABLE(PciComponent, SIBLING_PCI_COMPONENT_ATTRIBUTES)
MIV_ENTITY_COMMON(PciComponent, ComponentBase)

PciComponent::PciComponent(Miv::Name name) : ComponentBase(std::move(name)) {}
PciComponent::~PciComponent() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

void PciComponent::addressIs(PciAddress const& v) {
  Pattern::set(*this, address_, v, MivAttr::address, &NotifieeConst::onAddress);
}
void PciComponent::pciIdIs(PciId v) { Pattern::set(*this, pciId_, v, MivAttr::pciId, &NotifieeConst::onPciId); }

Miv::ValidPtr<PciConnection> PciComponent::connectionIs(U32 link) {
  return connection_.getOrReplace(
      *this, Miv::Name(),
      Pattern::sameParams(connection_.ptr(), Pattern::param(PciConnection::MivName::link, link, &PciConnection::link)),
      [&] { return newConnection(link); }, &NotifieeConst::onConnection);
}

Miv::Ptr<PciConnection> PciComponent::newConnection(U32 link) {
  return connection_.create(*this, Miv::Ptr<PciConnection>(new PciConnection(link)));
}

Miv::Ptr<PciConnection> PciComponent::connectionDel() { return connection_.del(*this, &NotifieeConst::onConnection); }

}  // namespace Inventory
