#include <invryx/attrlog/fpga/InvFpgaBogon.h>

#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_INV_FPGA_BOGON_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return InvFpgaBogon::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(InvFpgaBogon, INVRYX_INV_FPGA_BOGON_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(InvFpgaBogon, Miv::Entity::MivNboAttrLogSa)

InvFpgaBogon::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<InvFpgaBogon> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* InvFpgaBogon::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void InvFpgaBogon::MivNboAttrLogSa::onDummySetClearGpoBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::dummySetClearGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void InvFpgaBogon::MivNboAttrLogSa::onDummyRegisterGpoBlock(Miv::Name key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::dummyRegisterGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key));
}
void InvFpgaBogon::MivNboAttrLogSa::mivHandleDummySetClearGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::SetClearGpoBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::dummySetClearGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool InvFpgaBogon::MivNboAttrLogSa::mivHandleDummySetClearGpoBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::dummySetClearGpoBlock); }
void InvFpgaBogon::MivNboAttrLogSa::mivHandleDummyRegisterGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RegisterGpoBlock> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::dummyRegisterGpoBlock, Pattern::AttrLog::Codec<Miv::Name>::key(key), member);
}
bool InvFpgaBogon::MivNboAttrLogSa::mivHandleDummyRegisterGpoBlockSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::dummyRegisterGpoBlock); }

Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummySetClearGpoBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::SetClearGpoBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::SetClearGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::dummySetClearGpoBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummySetClearGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::SetClearGpoBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::SetClearGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::dummySetClearGpoBlock, child.ptr()));
}
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummySetClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummySetClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const&) {
  return nullptr;
}

Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummyRegisterGpoBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::RegisterGpoBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::RegisterGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::dummyRegisterGpoBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummyRegisterGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RegisterGpoBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::RegisterGpoBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::dummyRegisterGpoBlock, child.ptr()));
}
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummyRegisterGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> InvFpgaBogon::MivNboAttrLogSa::dummyRegisterGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const&) {
  return nullptr;
}

Miv::Ptr<InvFpgaBogon::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> InvFpgaBogon::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<InvFpgaBogon> const& entity, Miv::Ptr<InvFpgaBogon::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void InvFpgaBogon::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDummySetClearGpoBlock(Miv::Name key) {
  if (auto* sa = live()) sa->InvFpgaBogon::MivNboAttrLogSa::onDummySetClearGpoBlock(key);
}
void InvFpgaBogon::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDummyRegisterGpoBlock(Miv::Name key) {
  if (auto* sa = live()) sa->InvFpgaBogon::MivNboAttrLogSa::onDummyRegisterGpoBlock(key);
}

void InvFpgaBogon::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivDummySetClearGpoBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::dummySetClearGpoBlock).bit, synced); }
void InvFpgaBogon::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivDummyRegisterGpoBlockHasSyncedIs(bool synced) { level_.bitIs(row(ix::dummyRegisterGpoBlock).bit, synced); }
Miv::Ptr<InvFpgaBogon::MivNboAttrLogSa::FlowOut::MivMivIsDummySetClearGpoBlockDirty> InvFpgaBogon::MivNboAttrLogSa::FlowOut::newMivIsDummySetClearGpoBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::dummySetClearGpoBlock)).newEntry(key, flag);
}
void InvFpgaBogon::MivNboAttrLogSa::FlowOut::mivIsDummySetClearGpoBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::dummySetClearGpoBlock)).isTyped(key, flag); }
bool InvFpgaBogon::MivNboAttrLogSa::FlowOut::mivIsDummySetClearGpoBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::dummySetClearGpoBlock)).delTyped(key); }
bool InvFpgaBogon::MivNboAttrLogSa::FlowOut::mivIsDummySetClearGpoBlockDirtyDel(MivMivIsDummySetClearGpoBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::dummySetClearGpoBlock)).delAt(it); }
Miv::Ptr<InvFpgaBogon::MivNboAttrLogSa::FlowOut::MivMivIsDummyRegisterGpoBlockDirty> InvFpgaBogon::MivNboAttrLogSa::FlowOut::newMivIsDummyRegisterGpoBlockDirty(Miv::Name key, bool flag) {
  return level_.keysOf<Miv::Name>(row(ix::dummyRegisterGpoBlock)).newEntry(key, flag);
}
void InvFpgaBogon::MivNboAttrLogSa::FlowOut::mivIsDummyRegisterGpoBlockDirtyIs(Miv::Name key, bool flag) { level_.keysOf<Miv::Name>(row(ix::dummyRegisterGpoBlock)).isTyped(key, flag); }
bool InvFpgaBogon::MivNboAttrLogSa::FlowOut::mivIsDummyRegisterGpoBlockDirtyDel(Miv::Name key) { return level_.keysOf<Miv::Name>(row(ix::dummyRegisterGpoBlock)).delTyped(key); }
bool InvFpgaBogon::MivNboAttrLogSa::FlowOut::mivIsDummyRegisterGpoBlockDirtyDel(MivMivIsDummyRegisterGpoBlockDirtyMap::Iterator& it) { return level_.keysOf<Miv::Name>(row(ix::dummyRegisterGpoBlock)).delAt(it); }

}  // namespace Inventory
