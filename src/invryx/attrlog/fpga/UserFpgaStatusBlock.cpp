/*
 * Feeds changes of a UserFpgaStatusBlock into the attribute log, adding the keyed statusGpo
 * collection to what the FpgaBlock level handles. The entity's notification reaches the nested
 * adapter, which forwards it while the log object is live; the log object then hands the encoded
 * key and a table row index to the shared Pattern::AttrLog helpers. The FlowOut functions record
 * synced and per-key dirty state through that same row, so the index constants and the table must
 * come from one attribute list.
 */
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return UserFpgaStatusBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(UserFpgaStatusBlock, INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(UserFpgaStatusBlock, FpgaBlock::MivNboAttrLogSa)

UserFpgaStatusBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<UserFpgaStatusBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // Runs once the FpgaBlock base is complete, because the base's level adapter is an argument. The
  // qualified call is needed: a plain mivLevelAdapter() here would give this level's own
  // mivAdapter_.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* UserFpgaStatusBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void UserFpgaStatusBlock::MivNboAttrLogSa::onStatusGpo(Miv::String8 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::statusGpo, Pattern::AttrLog::Codec<Miv::String8>::key(key));
}
void UserFpgaStatusBlock::MivNboAttrLogSa::mivHandleStatusGpoSerializeSing(Miv::String8 key, Miv::Ptr<Inventory::RegisterGpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::statusGpo, Pattern::AttrLog::Codec<Miv::String8>::key(key), member);
}
bool UserFpgaStatusBlock::MivNboAttrLogSa::mivHandleStatusGpoSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::statusGpo); }

Miv::Ptr<UserFpgaStatusBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> UserFpgaStatusBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<UserFpgaStatusBlock> const& entity, Miv::Ptr<UserFpgaStatusBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void UserFpgaStatusBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onStatusGpo(Miv::String8 key) {
  // A null from live() drops the notification, so nothing is logged once the log object is gone.
  if (auto* sa = live()) sa->UserFpgaStatusBlock::MivNboAttrLogSa::onStatusGpo(key);
}

// The collection has one bit, for synced; dirtiness is kept per key by the functions below.
void UserFpgaStatusBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivStatusGpoHasSyncedIs(bool synced) { level_.bitIs(row(ix::statusGpo).bit, synced); }
Miv::Ptr<UserFpgaStatusBlock::MivNboAttrLogSa::FlowOut::MivMivIsStatusGpoDirty> UserFpgaStatusBlock::MivNboAttrLogSa::FlowOut::newMivIsStatusGpoDirty(Miv::String8 key, bool flag) {
  return level_.keysOf<Miv::String8>(row(ix::statusGpo)).newEntry(key, flag);
}
void UserFpgaStatusBlock::MivNboAttrLogSa::FlowOut::mivIsStatusGpoDirtyIs(Miv::String8 key, bool flag) { level_.keysOf<Miv::String8>(row(ix::statusGpo)).isTyped(key, flag); }
bool UserFpgaStatusBlock::MivNboAttrLogSa::FlowOut::mivIsStatusGpoDirtyDel(Miv::String8 key) { return level_.keysOf<Miv::String8>(row(ix::statusGpo)).delTyped(key); }
// The iterator is taken by non-const reference, so delAt can change the caller's copy.
bool UserFpgaStatusBlock::MivNboAttrLogSa::FlowOut::mivIsStatusGpoDirtyDel(MivMivIsStatusGpoDirtyMap::Iterator& it) { return level_.keysOf<Miv::String8>(row(ix::statusGpo)).delAt(it); }

}  // namespace Inventory
