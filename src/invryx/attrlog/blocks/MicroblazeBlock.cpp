/*
 * Puts the MicroBlaze block's adapter level directly on the general entity adapter, without the
 * FPGA block's level in between. The constructor joins its reactor adapter to the entity level's,
 * and no change hooks are defined here.
 */
#include <invryx/attrlog/blocks/MicroblazeBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

// The null argument stands where other blocks name their base's table accessor: this type starts
// its own chain of tables.
MIV_LOG_TABLE(MicroblazeBlock, INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(MicroblazeBlock, Miv::Entity::MivNboAttrLogSa)

MicroblazeBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<MicroblazeBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // The entity first comes in here, since the base constructor takes no entity argument.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* MicroblazeBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<MicroblazeBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> MicroblazeBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<MicroblazeBlock> const& entity, Miv::Ptr<MicroblazeBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
