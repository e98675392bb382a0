#include <invryx/attrlog/blocks/TxEnableBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return TxEnableBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(TxEnableBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(TxEnableBlock, FpgaBlock::MivNboAttrLogSa)

TxEnableBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<TxEnableBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* TxEnableBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void TxEnableBlock::MivNboAttrLogSa::onPort(Inventory::PortId key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::port, Pattern::AttrLog::Codec<Inventory::PortId>::key(key));
}
void TxEnableBlock::MivNboAttrLogSa::mivHandlePortSerializeSing(Inventory::PortId key, Miv::Ptr<Inventory::Port> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::port, Pattern::AttrLog::Codec<Inventory::PortId>::key(key), member);
}
bool TxEnableBlock::MivNboAttrLogSa::mivHandlePortSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::port); }

Miv::Ptr<TxEnableBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> TxEnableBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<TxEnableBlock> const& entity, Miv::Ptr<TxEnableBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void TxEnableBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPort(Inventory::PortId key) {
  if (auto* sa = live()) sa->TxEnableBlock::MivNboAttrLogSa::onPort(key);
}

void TxEnableBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivPortHasSyncedIs(bool synced) { level_.bitIs(row(ix::port).bit, synced); }
Miv::Ptr<TxEnableBlock::MivNboAttrLogSa::FlowOut::MivMivIsPortDirty> TxEnableBlock::MivNboAttrLogSa::FlowOut::newMivIsPortDirty(Inventory::PortId key, bool flag) {
  return level_.keysOf<Inventory::PortId>(row(ix::port)).newEntry(key, flag);
}
void TxEnableBlock::MivNboAttrLogSa::FlowOut::mivIsPortDirtyIs(Inventory::PortId key, bool flag) { level_.keysOf<Inventory::PortId>(row(ix::port)).isTyped(key, flag); }
bool TxEnableBlock::MivNboAttrLogSa::FlowOut::mivIsPortDirtyDel(Inventory::PortId key) { return level_.keysOf<Inventory::PortId>(row(ix::port)).delTyped(key); }
bool TxEnableBlock::MivNboAttrLogSa::FlowOut::mivIsPortDirtyDel(MivMivIsPortDirtyMap::Iterator& it) { return level_.keysOf<Inventory::PortId>(row(ix::port)).delAt(it); }

}  // namespace Inventory
