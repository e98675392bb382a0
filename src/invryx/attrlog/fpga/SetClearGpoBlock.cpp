#include <invryx/attrlog/fpga/SetClearGpoBlock.h>

#include <invryx/attrlog/fpga/SetClearGpo.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return SetClearGpoBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(SetClearGpoBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(SetClearGpoBlock, FpgaBlock::MivNboAttrLogSa)

SetClearGpoBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<SetClearGpoBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* SetClearGpoBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void SetClearGpoBlock::MivNboAttrLogSa::onBit(U32 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::bit, Pattern::AttrLog::Codec<U32>::key(key));
}
void SetClearGpoBlock::MivNboAttrLogSa::mivHandleBitSerializeSing(U32 key, Miv::Ptr<Inventory::SetClearGpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::bit, Pattern::AttrLog::Codec<U32>::key(key), member);
}
bool SetClearGpoBlock::MivNboAttrLogSa::mivHandleBitSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::bit); }

Miv::Ptr<Inventory::SetClearGpo::MivNboAttrLogSa> SetClearGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::SetClearGpo> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::SetClearGpo::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::bit, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::SetClearGpo::MivNboAttrLogSa> SetClearGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapterDel(Miv::Ptr<Inventory::SetClearGpo> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::SetClearGpo::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::bit, child.ptr()));
}
Miv::Ptr<Inventory::SetClearGpo::MivNboAttrLogSa> SetClearGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpo const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::SetClearGpo::MivNboAttrLogSa> SetClearGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpo const> const&) {
  return nullptr;
}

Miv::Ptr<SetClearGpoBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> SetClearGpoBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<SetClearGpoBlock> const& entity, Miv::Ptr<SetClearGpoBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void SetClearGpoBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onBit(U32 key) {
  if (auto* sa = live()) sa->SetClearGpoBlock::MivNboAttrLogSa::onBit(key);
}

void SetClearGpoBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivBitHasSyncedIs(bool synced) { level_.bitIs(row(ix::bit).bit, synced); }
Miv::Ptr<SetClearGpoBlock::MivNboAttrLogSa::FlowOut::MivMivIsBitDirty> SetClearGpoBlock::MivNboAttrLogSa::FlowOut::newMivIsBitDirty(U32 key, bool flag) {
  return level_.keysOf<U32>(row(ix::bit)).newEntry(key, flag);
}
void SetClearGpoBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyIs(U32 key, bool flag) { level_.keysOf<U32>(row(ix::bit)).isTyped(key, flag); }
bool SetClearGpoBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyDel(U32 key) { return level_.keysOf<U32>(row(ix::bit)).delTyped(key); }
bool SetClearGpoBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyDel(MivMivIsBitDirtyMap::Iterator& it) { return level_.keysOf<U32>(row(ix::bit)).delAt(it); }

}  // namespace Inventory
