/*
 * Adds the single attribute spiResetSupported to the attribute log on top of the Max24305Block
 * level. A change goes from the reactor adapter through the stream adapter to the engine, and its
 * pending state is one dirty bit in this level of the FlowOut.
 */
#include <invryx/attrlog/blocks/Max24305ConfigBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return Max24305ConfigBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

// The parent here is Max24305Block, not FpgaBlock; the table, the adapter macro and the base
// constructor call must all name the same one.
MIV_LOG_TABLE(Max24305ConfigBlock, INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES, &Max24305Block::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(Max24305ConfigBlock, Max24305Block::MivNboAttrLogSa)

Max24305ConfigBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Max24305ConfigBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Max24305Block::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // Max24305Block's constructor has already made its own construct call, so the adapter passed
  // here is the one set up there.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Max24305Block::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* Max24305ConfigBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void Max24305ConfigBlock::MivNboAttrLogSa::onSpiResetSupported() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::spiResetSupported); }

Miv::Ptr<Max24305ConfigBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Max24305ConfigBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Max24305ConfigBlock> const& entity, Miv::Ptr<Max24305ConfigBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void Max24305ConfigBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onSpiResetSupported() {
  // Without the qualification this would be a virtual call, and could land in a further derived
  // level's hook.
  if (auto* sa = live()) sa->Max24305ConfigBlock::MivNboAttrLogSa::onSpiResetSupported();
}

void Max24305ConfigBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsSpiResetSupportedDirtyIs(bool dirty) { level_.bitIs(row(ix::spiResetSupported).bit, dirty); }

}  // namespace Inventory
