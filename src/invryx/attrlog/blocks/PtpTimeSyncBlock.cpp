/*
 * Streams one value of the PTP time sync block, bypassRevCheck. The reactor adapter receives the
 * change and calls the stream adapter's hook, which names the attribute to the engine by its
 * index; the flow-out record keeps the matching pending bit.
 */
#include <invryx/attrlog/blocks/PtpTimeSyncBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return PtpTimeSyncBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

// The base is given as the address of its accessor function, so this argument does not itself
// fetch the FPGA block's table.
MIV_LOG_TABLE(PtpTimeSyncBlock, INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(PtpTimeSyncBlock, FpgaBlock::MivNboAttrLogSa)

PtpTimeSyncBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PtpTimeSyncBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* PtpTimeSyncBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void PtpTimeSyncBlock::MivNboAttrLogSa::onBypassRevCheck() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::bypassRevCheck); }

Miv::Ptr<PtpTimeSyncBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> PtpTimeSyncBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<PtpTimeSyncBlock> const& entity, Miv::Ptr<PtpTimeSyncBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void PtpTimeSyncBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onBypassRevCheck() {
  // Naming the class in the call keeps it from dispatching to a derived override. A null from
  // live() ends the notification here.
  if (auto* sa = live()) sa->PtpTimeSyncBlock::MivNboAttrLogSa::onBypassRevCheck();
}

// The bit position is read from the table row, so it follows the attribute list instead of being
// repeated here.
void PtpTimeSyncBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsBypassRevCheckDirtyIs(bool dirty) { level_.bitIs(row(ix::bypassRevCheck).bit, dirty); }

}  // namespace Inventory
