#include <siblings/Inventory/attrlog/ComponentBase.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(SIBLING_COMPONENT_BASE_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return ComponentBase::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(ComponentBase, SIBLING_COMPONENT_BASE_ATTRIBUTES, nullptr, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(ComponentBase, Miv::Entity::MivNboAttrLogSa)

ComponentBase::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<ComponentBase> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* ComponentBase::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void ComponentBase::MivNboAttrLogSa::onDescription() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::description); }
void ComponentBase::MivNboAttrLogSa::onModelName() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::modelName); }
void ComponentBase::MivNboAttrLogSa::onVendorType() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::vendorType); }
void ComponentBase::MivNboAttrLogSa::onHardwareRev() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::hardwareRev); }
void ComponentBase::MivNboAttrLogSa::onFirmwareRev() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::firmwareRev); }
void ComponentBase::MivNboAttrLogSa::onSerialNum() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::serialNum); }
void ComponentBase::MivNboAttrLogSa::onMfgName() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::mfgName); }
void ComponentBase::MivNboAttrLogSa::onMfgDate() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::mfgDate); }
void ComponentBase::MivNboAttrLogSa::onApi() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::api); }
void ComponentBase::MivNboAttrLogSa::onRequirement() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::requirement); }
void ComponentBase::MivNboAttrLogSa::onUNum() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::uNum); }

Miv::Ptr<ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<ComponentBase> const& entity, Miv::Ptr<ComponentBase::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDescription() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onDescription();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onModelName() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onModelName();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVendorType() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onVendorType();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onHardwareRev() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onHardwareRev();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onFirmwareRev() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onFirmwareRev();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSerialNum() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onSerialNum();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMfgName() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onMfgName();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMfgDate() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onMfgDate();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onApi() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onApi();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRequirement() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onRequirement();
}
void ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUNum() {
  if (auto* sa = live()) sa->ComponentBase::MivNboAttrLogSa::onUNum();
}

void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsDescriptionDirtyIs(bool dirty) { level_.bitIs(row(ix::description).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsModelNameDirtyIs(bool dirty) { level_.bitIs(row(ix::modelName).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsVendorTypeDirtyIs(bool dirty) { level_.bitIs(row(ix::vendorType).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsHardwareRevDirtyIs(bool dirty) { level_.bitIs(row(ix::hardwareRev).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsFirmwareRevDirtyIs(bool dirty) { level_.bitIs(row(ix::firmwareRev).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsSerialNumDirtyIs(bool dirty) { level_.bitIs(row(ix::serialNum).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsMfgNameDirtyIs(bool dirty) { level_.bitIs(row(ix::mfgName).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsMfgDateDirtyIs(bool dirty) { level_.bitIs(row(ix::mfgDate).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsApiDirtyIs(bool dirty) { level_.bitIs(row(ix::api).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsRequirementDirtyIs(bool dirty) { level_.bitIs(row(ix::requirement).bit, dirty); }
void ComponentBase::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsUNumDirtyIs(bool dirty) { level_.bitIs(row(ix::uNum).bit, dirty); }

}  // namespace Inventory
