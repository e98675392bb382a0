/*
 * Puts a Spi::AccelBlock on the attribute log by giving construct its table, the entity and the
 * adapters of this level and of the base.
 */
#include <siblings/Inventory/attrlog/SpiAccelBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(Spi::AccelBlock, SIBLING_SPI_ACCEL_BLOCK_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(Spi::AccelBlock, Miv::Entity::MivNboAttrLogSa)

Spi::AccelBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Spi::AccelBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // This runs after the base constructor, which has already received bits, word, out and channel;
  // only the entity is left for this level to pass on.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* Spi::AccelBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Spi::AccelBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Spi::AccelBlock> const& entity, Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> const& sa) {
  // sa is reduced to a raw pointer here, so the call itself hands no Ptr to the adapter.
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
