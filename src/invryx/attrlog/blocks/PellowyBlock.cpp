/*
 * Gives the Pellowy block its level above the FPGA block's stream adapter, with a linked table and
 * a reactor adapter but no hooks, so changes to the block's own state are not forwarded from here.
 */
#include <invryx/attrlog/blocks/PellowyBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(PellowyBlock, INVRYX_PELLOWY_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_FRAME(PellowyBlock, FpgaBlock::MivNboAttrLogSa)

PellowyBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PellowyBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // Runs after the FPGA level is built, because it hands that level's reactor adapter to the
  // engine together with this level's empty mivAdapter_ and table.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* PellowyBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<PellowyBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> PellowyBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<PellowyBlock> const& entity, Miv::Ptr<PellowyBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
