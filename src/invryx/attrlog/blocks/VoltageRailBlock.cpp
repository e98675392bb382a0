#include <invryx/attrlog/blocks/VoltageRailBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return VoltageRailBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(VoltageRailBlock, INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(VoltageRailBlock, FpgaBlock::MivNboAttrLogSa)

VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<VoltageRailBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* VoltageRailBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void VoltageRailBlock::MivNboAttrLogSa::onDescription() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::description); }
void VoltageRailBlock::MivNboAttrLogSa::onControlBitOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::controlBitOffset); }
void VoltageRailBlock::MivNboAttrLogSa::onVoltageMarginBitOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::voltageMarginBitOffset); }
void VoltageRailBlock::MivNboAttrLogSa::onVoltageMarginValue() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::voltageMarginValue); }

Miv::Ptr<VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<VoltageRailBlock> const& entity, Miv::Ptr<VoltageRailBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDescription() {
  if (auto* sa = live()) sa->VoltageRailBlock::MivNboAttrLogSa::onDescription();
}
void VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onControlBitOffset() {
  if (auto* sa = live()) sa->VoltageRailBlock::MivNboAttrLogSa::onControlBitOffset();
}
void VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVoltageMarginBitOffset() {
  if (auto* sa = live()) sa->VoltageRailBlock::MivNboAttrLogSa::onVoltageMarginBitOffset();
}
void VoltageRailBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onVoltageMarginValue() {
  if (auto* sa = live()) sa->VoltageRailBlock::MivNboAttrLogSa::onVoltageMarginValue();
}

void VoltageRailBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsDescriptionDirtyIs(bool dirty) { level_.bitIs(row(ix::description).bit, dirty); }
void VoltageRailBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsControlBitOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::controlBitOffset).bit, dirty); }
void VoltageRailBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsVoltageMarginBitOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::voltageMarginBitOffset).bit, dirty); }
void VoltageRailBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsVoltageMarginValueDirtyIs(bool dirty) { level_.bitIs(row(ix::voltageMarginValue).bit, dirty); }

}  // namespace Inventory
