#include <invryx/attrlog/blocks/RyxXcvrControllerBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>
#include <siblings/Inventory/attrlog/XcvrController.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return RyxXcvrControllerBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(RyxXcvrControllerBlock, INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RyxXcvrControllerBlock, FpgaBlock::MivNboAttrLogSa)

RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxXcvrControllerBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RyxXcvrControllerBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void RyxXcvrControllerBlock::MivNboAttrLogSa::onInterruptBit() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::interruptBit); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::onReset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::reset); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::onRyxProgrammableGpoPins(Miv::String8 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::ryxProgrammableGpoPins, Pattern::AttrLog::Codec<Miv::String8>::key(key));
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::onXcvrController() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::xcvrController); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::onPortLogicEnable() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::portLogicEnable); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::mivHandleRyxProgrammableGpoPinsSerializeSing(Miv::String8 key, Miv::Ptr<Inventory::Gpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::ryxProgrammableGpoPins, Pattern::AttrLog::Codec<Miv::String8>::key(key), member);
}
bool RyxXcvrControllerBlock::MivNboAttrLogSa::mivHandleRyxProgrammableGpoPinsSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::ryxProgrammableGpoPins); }

Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> RyxXcvrControllerBlock::MivNboAttrLogSa::xcvrControllerNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::XcvrController> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::XcvrController::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::xcvrController, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> RyxXcvrControllerBlock::MivNboAttrLogSa::xcvrControllerNboAttrLogAdapterDel(Miv::Ptr<Inventory::XcvrController> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::XcvrController::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::xcvrController, child.ptr()));
}
Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> RyxXcvrControllerBlock::MivNboAttrLogSa::xcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::XcvrController const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> RyxXcvrControllerBlock::MivNboAttrLogSa::xcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::XcvrController const> const&) {
  return nullptr;
}

Miv::Ptr<RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RyxXcvrControllerBlock> const& entity, Miv::Ptr<RyxXcvrControllerBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onInterruptBit() {
  if (auto* sa = live()) sa->RyxXcvrControllerBlock::MivNboAttrLogSa::onInterruptBit();
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onReset() {
  if (auto* sa = live()) sa->RyxXcvrControllerBlock::MivNboAttrLogSa::onReset();
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRyxProgrammableGpoPins(Miv::String8 key) {
  if (auto* sa = live()) sa->RyxXcvrControllerBlock::MivNboAttrLogSa::onRyxProgrammableGpoPins(key);
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onXcvrController() {
  if (auto* sa = live()) sa->RyxXcvrControllerBlock::MivNboAttrLogSa::onXcvrController();
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPortLogicEnable() {
  if (auto* sa = live()) sa->RyxXcvrControllerBlock::MivNboAttrLogSa::onPortLogicEnable();
}

void RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsInterruptBitDirtyIs(bool dirty) { level_.bitIs(row(ix::interruptBit).bit, dirty); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsResetDirtyIs(bool dirty) { level_.bitIs(row(ix::reset).bit, dirty); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivRyxProgrammableGpoPinsHasSyncedIs(bool synced) { level_.bitIs(row(ix::ryxProgrammableGpoPins).bit, synced); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsXcvrControllerDirtyIs(bool dirty) { level_.bitIs(row(ix::xcvrController).bit, dirty); }
void RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsPortLogicEnableDirtyIs(bool dirty) { level_.bitIs(row(ix::portLogicEnable).bit, dirty); }
Miv::Ptr<RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::MivMivIsRyxProgrammableGpoPinsDirty> RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::newMivIsRyxProgrammableGpoPinsDirty(Miv::String8 key, bool flag) {
  return level_.keysOf<Miv::String8>(row(ix::ryxProgrammableGpoPins)).newEntry(key, flag);
}
void RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::mivIsRyxProgrammableGpoPinsDirtyIs(Miv::String8 key, bool flag) { level_.keysOf<Miv::String8>(row(ix::ryxProgrammableGpoPins)).isTyped(key, flag); }
bool RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::mivIsRyxProgrammableGpoPinsDirtyDel(Miv::String8 key) { return level_.keysOf<Miv::String8>(row(ix::ryxProgrammableGpoPins)).delTyped(key); }
bool RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut::mivIsRyxProgrammableGpoPinsDirtyDel(MivMivIsRyxProgrammableGpoPinsDirtyMap::Iterator& it) { return level_.keysOf<Miv::String8>(row(ix::ryxProgrammableGpoPins)).delAt(it); }

}  // namespace Inventory
