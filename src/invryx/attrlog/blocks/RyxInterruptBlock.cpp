/*
 * Streams an interrupt block's bits as child entities keyed by a 32-bit number. For a change to
 * key 5, the reactor adapter's onBit(5) calls the stream adapter's onBit(5), which encodes 5 and
 * reports it to the engine under the collection's row. Serialising and child-adapter calls use
 * that same row, while the flow-out record holds the has-synced bit and the pending keys.
 */
#include <invryx/attrlog/blocks/RyxInterruptBlock.h>

#include <invryx/attrlog/blocks/RyxInterruptBlockBit.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
// Here ix::bit is the index of the attribute called bit, not the position of an interrupt bit.
MIV_LOG_INDEXES(INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return RyxInterruptBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(RyxInterruptBlock, INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RyxInterruptBlock, FpgaBlock::MivNboAttrLogSa)

RyxInterruptBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxInterruptBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // Must name the base class explicitly, since this class declares a mivLevelAdapter() that hides
  // the inherited one.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RyxInterruptBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void RyxInterruptBlock::MivNboAttrLogSa::onBit(U32 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::bit, Pattern::AttrLog::Codec<U32>::key(key));
}
// The key is passed beside the member rather than read from it, so the caller must supply the key
// under which the collection holds that member.
void RyxInterruptBlock::MivNboAttrLogSa::mivHandleBitSerializeSing(U32 key, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::bit, Pattern::AttrLog::Codec<U32>::key(key), member);
}
bool RyxInterruptBlock::MivNboAttrLogSa::mivHandleBitSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::bit); }

// The child is bound to this adapter's side of the stream: the output argument is ignored and the
// engine works from *this.
Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> RyxInterruptBlock::MivNboAttrLogSa::bitNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::bit, bits, child.ptr(), word, channel));
}
// Selects the same row as the call that makes the adapter, and returns the engine's result as the
// child's adapter type.
Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> RyxInterruptBlock::MivNboAttrLogSa::bitNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxInterruptBlockBit> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::bit, child.ptr()));
}
// Both overloads ignore their argument, so neither can be used to test whether a child has an
// adapter.
Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> RyxInterruptBlock::MivNboAttrLogSa::bitNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlockBit const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> RyxInterruptBlock::MivNboAttrLogSa::bitNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlockBit const> const&) {
  return nullptr;
}

Miv::Ptr<RyxInterruptBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RyxInterruptBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RyxInterruptBlock> const& entity, Miv::Ptr<RyxInterruptBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void RyxInterruptBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onBit(U32 key) {
  // Without the qualifier, a derived override of onBit would be called from this level's adapter
  // too.
  if (auto* sa = live()) sa->RyxInterruptBlock::MivNboAttrLogSa::onBit(key);
}

// Two meanings of bit meet here: ix::bit picks the attribute's row, and the row's bit field is a
// position in this level's word. No interrupt number is involved, so one flag covers the whole
// collection.
void RyxInterruptBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivBitHasSyncedIs(bool synced) { level_.bitIs(row(ix::bit).bit, synced); }
// The template argument must match the key type of the map declared in the header, as must the
// other keysOf calls below.
Miv::Ptr<RyxInterruptBlock::MivNboAttrLogSa::FlowOut::MivMivIsBitDirty> RyxInterruptBlock::MivNboAttrLogSa::FlowOut::newMivIsBitDirty(U32 key, bool flag) {
  return level_.keysOf<U32>(row(ix::bit)).newEntry(key, flag);
}
void RyxInterruptBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyIs(U32 key, bool flag) { level_.keysOf<U32>(row(ix::bit)).isTyped(key, flag); }
// Removing the entry is a separate operation from setting its flag to false through
// mivIsBitDirtyIs.
bool RyxInterruptBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyDel(U32 key) { return level_.keysOf<U32>(row(ix::bit)).delTyped(key); }
bool RyxInterruptBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyDel(MivMivIsBitDirtyMap::Iterator& it) { return level_.keysOf<U32>(row(ix::bit)).delAt(it); }

}  // namespace Inventory
