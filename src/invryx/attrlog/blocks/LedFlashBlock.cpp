/*
 * Gives an LED flash block its place on the attribute log without a change hook of its own: the
 * code only sets up the log table and links this level's reactor adapter above that of FpgaBlock.
 */
#include <invryx/attrlog/blocks/LedFlashBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

// The base level is named by the address of its mivLog function, not by a call, so its table need
// not exist yet here.
MIV_LOG_TABLE(LedFlashBlock, INVRYX_LED_FLASH_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_FRAME(LedFlashBlock, FpgaBlock::MivNboAttrLogSa)

LedFlashBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<LedFlashBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* LedFlashBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<LedFlashBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> LedFlashBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<LedFlashBlock> const& entity, Miv::Ptr<LedFlashBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
