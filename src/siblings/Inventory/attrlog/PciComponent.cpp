#include <siblings/Inventory/attrlog/PciComponent.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>
#include <siblings/Inventory/attrlog/PciConnection.h>
#include <siblings/Inventory/attrlog/PciValues.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(SIBLING_PCI_COMPONENT_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return PciComponent::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(PciComponent, SIBLING_PCI_COMPONENT_ATTRIBUTES, &ComponentBase::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(PciComponent, ComponentBase::MivNboAttrLogSa)

PciComponent::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PciComponent> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : ComponentBase::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, ComponentBase::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* PciComponent::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void PciComponent::MivNboAttrLogSa::onAddress() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::address); }
void PciComponent::MivNboAttrLogSa::onPciId() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pciId); }
void PciComponent::MivNboAttrLogSa::onConnection() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::connection); }

Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> PciComponent::MivNboAttrLogSa::connectionNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::PciConnection> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::PciConnection::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::connection, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> PciComponent::MivNboAttrLogSa::connectionNboAttrLogAdapterDel(Miv::Ptr<Inventory::PciConnection> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::PciConnection::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::connection, child.ptr()));
}
Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> PciComponent::MivNboAttrLogSa::connectionNboAttrLogAdapter(Miv::Ptr<Inventory::PciConnection const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> PciComponent::MivNboAttrLogSa::connectionNboAttrLogAdapter(Miv::Ptr<Inventory::PciConnection const> const&) {
  return nullptr;
}

Miv::Ptr<PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<PciComponent> const& entity, Miv::Ptr<PciComponent::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDescription() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onDescription();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onModelName() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onModelName();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVendorType() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onVendorType();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onHardwareRev() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onHardwareRev();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onFirmwareRev() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onFirmwareRev();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSerialNum() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onSerialNum();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMfgName() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onMfgName();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMfgDate() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onMfgDate();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onApi() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onApi();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRequirement() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onRequirement();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUNum() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onUNum();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onAddress() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onAddress();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPciId() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onPciId();
}
void PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onConnection() {
  if (auto* sa = live()) sa->PciComponent::MivNboAttrLogSa::onConnection();
}

void PciComponent::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsAddressDirtyIs(bool dirty) { level_.bitIs(row(ix::address).bit, dirty); }
void PciComponent::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsPciIdDirtyIs(bool dirty) { level_.bitIs(row(ix::pciId).bit, dirty); }
void PciComponent::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsConnectionDirtyIs(bool dirty) { level_.bitIs(row(ix::connection).bit, dirty); }

}  // namespace Inventory
