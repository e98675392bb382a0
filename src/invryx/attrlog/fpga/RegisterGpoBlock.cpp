#include <invryx/attrlog/fpga/RegisterGpoBlock.h>

#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return RegisterGpoBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(RegisterGpoBlock, INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RegisterGpoBlock, FpgaBlock::MivNboAttrLogSa)

RegisterGpoBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RegisterGpoBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RegisterGpoBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void RegisterGpoBlock::MivNboAttrLogSa::onBit(U32 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::bit, Pattern::AttrLog::Codec<U32>::key(key));
}
void RegisterGpoBlock::MivNboAttrLogSa::mivHandleBitSerializeSing(U32 key, Miv::Ptr<Inventory::RegisterGpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::bit, Pattern::AttrLog::Codec<U32>::key(key), member);
}
bool RegisterGpoBlock::MivNboAttrLogSa::mivHandleBitSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::bit); }

Miv::Ptr<Inventory::RegisterGpo::MivNboAttrLogSa> RegisterGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RegisterGpo> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RegisterGpo::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::bit, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RegisterGpo::MivNboAttrLogSa> RegisterGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapterDel(Miv::Ptr<Inventory::RegisterGpo> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RegisterGpo::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::bit, child.ptr()));
}
Miv::Ptr<Inventory::RegisterGpo::MivNboAttrLogSa> RegisterGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpo const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RegisterGpo::MivNboAttrLogSa> RegisterGpoBlock::MivNboAttrLogSa::bitNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpo const> const&) {
  return nullptr;
}

Miv::Ptr<RegisterGpoBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RegisterGpoBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RegisterGpoBlock> const& entity, Miv::Ptr<RegisterGpoBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void RegisterGpoBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onBit(U32 key) {
  if (auto* sa = live()) sa->RegisterGpoBlock::MivNboAttrLogSa::onBit(key);
}

void RegisterGpoBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivBitHasSyncedIs(bool synced) { level_.bitIs(row(ix::bit).bit, synced); }
Miv::Ptr<RegisterGpoBlock::MivNboAttrLogSa::FlowOut::MivMivIsBitDirty> RegisterGpoBlock::MivNboAttrLogSa::FlowOut::newMivIsBitDirty(U32 key, bool flag) {
  return level_.keysOf<U32>(row(ix::bit)).newEntry(key, flag);
}
void RegisterGpoBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyIs(U32 key, bool flag) { level_.keysOf<U32>(row(ix::bit)).isTyped(key, flag); }
bool RegisterGpoBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyDel(U32 key) { return level_.keysOf<U32>(row(ix::bit)).delTyped(key); }
bool RegisterGpoBlock::MivNboAttrLogSa::FlowOut::mivIsBitDirtyDel(MivMivIsBitDirtyMap::Iterator& it) { return level_.keysOf<U32>(row(ix::bit)).delAt(it); }

}  // namespace Inventory
