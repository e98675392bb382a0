/*
 * Streams the collection of FPGAs that a programming block handles, keyed by name, with each
 * member sent as a child entity with its own adapter. A keyed change goes from the reactor adapter
 * to the stream adapter's hook and on to the engine. The typed methods here are thin: they pick
 * the collection's table row, encode the key and convert the result back to the child's adapter
 * type. The flow-out record tracks the collection with one has-synced bit and a set of pending
 * names.
 */
#include <invryx/attrlog/blocks/RyxFpgaProgrammingBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>
#include <siblings/Inventory/attrlog/FpgaToBeProgrammed.h>

namespace Inventory {

namespace {
// Kept in an unnamed namespace, because other block sources define their own row() and index names
// in the same way.
MIV_LOG_INDEXES(INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return RyxFpgaProgrammingBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(RyxFpgaProgrammingBlock, INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RyxFpgaProgrammingBlock, FpgaBlock::MivNboAttrLogSa)

RyxFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxFpgaProgrammingBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // Passes mivAdapter_ itself to the engine, along with the FPGA level's adapter that this level
  // joins.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RyxFpgaProgrammingBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void RyxFpgaProgrammingBlock::MivNboAttrLogSa::onFpgaToBeProgrammed(Miv::Name key) {
  // The engine is shared by collections with different key types, so the name is encoded by its
  // codec first.
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::fpgaToBeProgrammed, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
// Uses the same codec as the change hook, so that a change and the member it refers to agree on
// the key.
void RyxFpgaProgrammingBlock::MivNboAttrLogSa::mivHandleFpgaToBeProgrammedSerializeSing(Miv::Name key, Miv::Ptr<Inventory::FpgaToBeProgrammed> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::fpgaToBeProgrammed, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
// The result is the engine's own, returned unchanged.
bool RyxFpgaProgrammingBlock::MivNboAttrLogSa::mivHandleFpgaToBeProgrammedSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::fpgaToBeProgrammed); }

// The output parameter is unnamed and unused: the engine gets this adapter instead, so passing a
// different output has no effect. The child's adapter comes back in general form and is converted
// to its own type.
Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> RyxFpgaProgrammingBlock::MivNboAttrLogSa::fpgaToBeProgrammedNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaToBeProgrammed> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::fpgaToBeProgrammed, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> RyxFpgaProgrammingBlock::MivNboAttrLogSa::fpgaToBeProgrammedNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaToBeProgrammed> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::fpgaToBeProgrammed, child.ptr()));
}
// Null for any child, even just after an adapter was made for it, so a null result does not show
// that the child has none.
Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> RyxFpgaProgrammingBlock::MivNboAttrLogSa::fpgaToBeProgrammedNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaToBeProgrammed const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> RyxFpgaProgrammingBlock::MivNboAttrLogSa::fpgaToBeProgrammedNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaToBeProgrammed const> const&) {
  return nullptr;
}

Miv::Ptr<RyxFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RyxFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RyxFpgaProgrammingBlock> const& entity, Miv::Ptr<RyxFpgaProgrammingBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void RyxFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onFpgaToBeProgrammed(Miv::Name key) {
  // Only the key travels on; the hook, not this forwarder, encodes it.
  if (auto* sa = live()) sa->RyxFpgaProgrammingBlock::MivNboAttrLogSa::onFpgaToBeProgrammed(key);
}

// The sense is opposite to a value's dirty bit: set means the collection has synced. A nonzero
// word() therefore does not by itself mean that something is pending.
void RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivFpgaToBeProgrammedHasSyncedIs(bool synced) { level_.bitIs(row(ix::fpgaToBeProgrammed).bit, synced); }
Miv::Ptr<RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::MivMivIsFpgaToBeProgrammedDirty> RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::newMivIsFpgaToBeProgrammedDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::fpgaToBeProgrammed)).newEntry(key, flag);
}
// Pending state for a single member lives in the key set, not in the level's word, so this leaves
// the has-synced bit alone.
void RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::mivIsFpgaToBeProgrammedDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::fpgaToBeProgrammed)).isTyped(key, flag); }
bool RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::mivIsFpgaToBeProgrammedDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::fpgaToBeProgrammed)).delTyped(key); }
// The iterator is taken by non-const reference, so the caller's own copy can be changed by the
// removal.
bool RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::mivIsFpgaToBeProgrammedDirtyDel(MivMivIsFpgaToBeProgrammedDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::fpgaToBeProgrammed)).delAt(it); }

}  // namespace Inventory
