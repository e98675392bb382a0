/*
 * Puts a Smbus::AccelBlock on the attribute log: its attribute list feeds a table, and the
 * constructor sets up this level's reactor adapter against it.
 */
#include <siblings/Inventory/attrlog/SmbusAccelBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(Smbus::AccelBlock, SIBLING_SMBUS_ACCEL_BLOCK_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(Smbus::AccelBlock, Miv::Entity::MivNboAttrLogSa)

Smbus::AccelBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Smbus::AccelBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // mivLog() is dereferenced without a check, so it has to yield a table before the first adapter
  // is constructed.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* Smbus::AccelBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Smbus::AccelBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Smbus::AccelBlock> const& entity, Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> const& sa) {
  // The returned Ptr takes the new adapter, which itself is given only a raw pointer to the stream
  // adapter.
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
