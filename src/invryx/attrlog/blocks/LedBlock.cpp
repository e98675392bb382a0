/*
 * Carries an LED block's two single attributes, object and capability, onto the attribute log.
 * Each change passes from the reactor adapter to the stream adapter and on to the engine's
 * onChange, which gets the log table and a row index. With no keyed collection here, pending state
 * is one dirty bit per attribute in the FlowOut's level.
 */
#include <invryx/attrlog/blocks/LedBlock.h>

#include <invryx/attrlog/blocks/LedCapability.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_LED_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return LedBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(LedBlock, INVRYX_LED_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(LedBlock, FpgaBlock::MivNboAttrLogSa)

LedBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<LedBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* LedBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

// Neither hook passes a value, only which row changed.
void LedBlock::MivNboAttrLogSa::onObject() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::object); }
void LedBlock::MivNboAttrLogSa::onCapability() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::capability); }

Miv::Ptr<LedBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> LedBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<LedBlock> const& entity, Miv::Ptr<LedBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void LedBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onObject() {
  // Names this level's hook explicitly, so the call is not dispatched virtually; nothing happens
  // once live() gives null.
  if (auto* sa = live()) sa->LedBlock::MivNboAttrLogSa::onObject();
}
void LedBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCapability() {
  if (auto* sa = live()) sa->LedBlock::MivNboAttrLogSa::onCapability();
}

// The bit's position comes from the attribute's table row, so the setters follow the table if its
// layout changes.
void LedBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsObjectDirtyIs(bool dirty) { level_.bitIs(row(ix::object).bit, dirty); }
void LedBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsCapabilityDirtyIs(bool dirty) { level_.bitIs(row(ix::capability).bit, dirty); }

}  // namespace Inventory
