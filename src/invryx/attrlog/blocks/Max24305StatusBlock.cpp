/*
 * Supplies the status block's level of the stream-adapter chain: an attribute table linked to the
 * MAX24305 block's, a constructor that sets up the reactor adapter, and the factory for that
 * adapter. No change hook or pending bit is defined at this level.
 */
#include <invryx/attrlog/blocks/Max24305StatusBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(Max24305StatusBlock, INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES, &Max24305Block::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_FRAME(Max24305StatusBlock, Max24305Block::MivNboAttrLogSa)

Max24305StatusBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Max24305StatusBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Max24305Block::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // The base constructor has finished by now, so its level's adapter can be asked for. The
  // qualifier matters: a bare mivLevelAdapter() would read this level's own mivAdapter_, which is
  // still to be filled.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Max24305Block::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* Max24305StatusBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<Max24305StatusBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Max24305StatusBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Max24305StatusBlock> const& entity, Miv::Ptr<Max24305StatusBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
