/*
 * Supplies the attribute-log level between FpgaBlock and Max24305ConfigBlock. It has no change
 * hooks itself, but its table and its reactor adapter are what the config block's level builds on.
 */
#include <invryx/attrlog/blocks/Max24305Block.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(Max24305Block, INVRYX_MAX24305_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_FRAME(Max24305Block, FpgaBlock::MivNboAttrLogSa)

Max24305Block::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Max24305Block> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

// The constructor of Max24305ConfigBlock's stream adapter calls this to learn which adapter its
// own one follows, so mivAdapter_ must be set by the end of the constructor above.
Miv::Entity::NotifieeConst* Max24305Block::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<Max24305Block::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Max24305Block::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Max24305Block> const& entity, Miv::Ptr<Max24305Block::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
