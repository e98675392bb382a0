#include <invryx/attrlog/fpga/UserFpga.h>

#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/SetClearGpo.h>
#include <invryx/attrlog/fpga/UserFpgaError.h>
#include <invryx/attrlog/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>
#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_USER_FPGA_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return UserFpga::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(UserFpga, INVRYX_USER_FPGA_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(UserFpga, Miv::Entity::MivNboAttrLogSa)

UserFpga::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<UserFpga> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* UserFpga::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void UserFpga::MivNboAttrLogSa::onErrorBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::errorBlock); }
void UserFpga::MivNboAttrLogSa::onScratchBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::scratchBlock); }
void UserFpga::MivNboAttrLogSa::onProgrammingBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::programmingBlock); }
void UserFpga::MivNboAttrLogSa::onResetGpo(Miv::String8 key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::resetGpo, Pattern::AttrLog::Codec<Miv::String8>::key(key));
}
void UserFpga::MivNboAttrLogSa::onRevisionBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::revisionBlock); }
void UserFpga::MivNboAttrLogSa::onStatusBlock() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::statusBlock); }
void UserFpga::MivNboAttrLogSa::onPollInterval() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pollInterval); }
void UserFpga::MivNboAttrLogSa::onPcieAccessGpo() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pcieAccessGpo); }
void UserFpga::MivNboAttrLogSa::mivHandleResetGpoSerializeSing(Miv::String8 key, Miv::Ptr<Inventory::SetClearGpo> const& member) {
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::resetGpo, Pattern::AttrLog::Codec<Miv::String8>::key(key), member);
}
bool UserFpga::MivNboAttrLogSa::mivHandleResetGpoSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::resetGpo); }

Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::errorBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::UserFpgaError> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpgaError::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::errorBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::errorBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpgaError> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpgaError::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::errorBlock, child.ptr()));
}
Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::errorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaError const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::errorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaError const> const&) {
  return nullptr;
}

Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::scratchBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::scratchBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::scratchBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::scratchBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::programmingBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::UserFpgaProgrammingBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::programmingBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::programmingBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpgaProgrammingBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::programmingBlock, child.ptr()));
}
Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::programmingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaProgrammingBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::programmingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaProgrammingBlock const> const&) {
  return nullptr;
}

Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::revisionBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::revisionBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::revisionBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::FpgaBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::revisionBlock, child.ptr()));
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::revisionBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::revisionBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const&) {
  return nullptr;
}

Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::statusBlockNboAttrLogAdapterIs(
    Miv_BitSet bits, Miv::Ptr<Inventory::UserFpgaStatusBlock> const& child, unsigned word, Miv::Ptr<Miv::NboAttrLog::Out> const&,
    Miv::PtrInterface* channel) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterIs(*this, *mivLog(), ix::statusBlock, bits, child.ptr(), word, channel));
}
Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::statusBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpgaStatusBlock> const& child) {
  return Pattern::AttrLog::adapterAs<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa>(
      Pattern::AttrLog::childAdapterDel(*this, *mivLog(), ix::statusBlock, child.ptr()));
}
Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::statusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaStatusBlock const> const&) const {
  return nullptr;
}
Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> UserFpga::MivNboAttrLogSa::statusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaStatusBlock const> const&) {
  return nullptr;
}

Miv::Ptr<UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<UserFpga> const& entity, Miv::Ptr<UserFpga::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onErrorBlock() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onErrorBlock();
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onScratchBlock() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onScratchBlock();
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onProgrammingBlock() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onProgrammingBlock();
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onResetGpo(Miv::String8 key) {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onResetGpo(key);
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRevisionBlock() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onRevisionBlock();
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onStatusBlock() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onStatusBlock();
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPollInterval() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onPollInterval();
}
void UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPcieAccessGpo() {
  if (auto* sa = live()) sa->UserFpga::MivNboAttrLogSa::onPcieAccessGpo();
}

void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsErrorBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::errorBlock).bit, dirty); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsScratchBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::scratchBlock).bit, dirty); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsProgrammingBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::programmingBlock).bit, dirty); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivResetGpoHasSyncedIs(bool synced) { level_.bitIs(row(ix::resetGpo).bit, synced); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsRevisionBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::revisionBlock).bit, dirty); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsStatusBlockDirtyIs(bool dirty) { level_.bitIs(row(ix::statusBlock).bit, dirty); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsPollIntervalDirtyIs(bool dirty) { level_.bitIs(row(ix::pollInterval).bit, dirty); }
void UserFpga::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsPcieAccessGpoDirtyIs(bool dirty) { level_.bitIs(row(ix::pcieAccessGpo).bit, dirty); }
Miv::Ptr<UserFpga::MivNboAttrLogSa::FlowOut::MivMivIsResetGpoDirty> UserFpga::MivNboAttrLogSa::FlowOut::newMivIsResetGpoDirty(Miv::String8 key, bool flag) {
  return level_.keysOf<Miv::String8>(row(ix::resetGpo)).newEntry(key, flag);
}
void UserFpga::MivNboAttrLogSa::FlowOut::mivIsResetGpoDirtyIs(Miv::String8 key, bool flag) { level_.keysOf<Miv::String8>(row(ix::resetGpo)).isTyped(key, flag); }
bool UserFpga::MivNboAttrLogSa::FlowOut::mivIsResetGpoDirtyDel(Miv::String8 key) { return level_.keysOf<Miv::String8>(row(ix::resetGpo)).delTyped(key); }
bool UserFpga::MivNboAttrLogSa::FlowOut::mivIsResetGpoDirtyDel(MivMivIsResetGpoDirtyMap::Iterator& it) { return level_.keysOf<Miv::String8>(row(ix::resetGpo)).delAt(it); }

}  // namespace Inventory
