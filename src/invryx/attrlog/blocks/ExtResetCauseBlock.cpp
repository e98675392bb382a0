/*
 * Carries an external reset-cause block's keyed collection of reasons onto the attribute log. A
 * change reaches the reactor adapter first, which passes it to the stream adapter while that is
 * live; the stream adapter adds the type's log table and the attribute's row index and leaves the
 * work to the shared engine. What is still to be sent is kept per FlowOut in its level, as one bit
 * for the collection and a set of pending keys.
 */
#include <invryx/attrlog/blocks/ExtResetCauseBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>
#include <siblings/ReloadCause/attrlog/ExtResetReason.h>

namespace Inventory {

namespace {
// Takes the same attribute list as the table below, so that an ix:: index picks the row of its own
// attribute; with differing lists, row() would give another attribute's bit.
MIV_LOG_INDEXES(INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return ExtResetCauseBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(ExtResetCauseBlock, INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(ExtResetCauseBlock, FpgaBlock::MivNboAttrLogSa)

ExtResetCauseBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<ExtResetCauseBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  // The base constructor has run by now, so its level adapter can be handed over for this level's
  // to take its place. The qualified name matters: unqualified, the call would give this level's
  // own mivAdapter_.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* ExtResetCauseBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void ExtResetCauseBlock::MivNboAttrLogSa::onReasons(unsigned char key) {
  Pattern::AttrLog::onMember(*this, *mivLog(), ix::reasons, Pattern::AttrLog::Codec<unsigned char>::key(key));
}
void ExtResetCauseBlock::MivNboAttrLogSa::mivHandleReasonsSerializeSing(unsigned char key, ReloadCause::ExtResetReason const& value,
                                                                        bool deleted) {
  // Holds the address of the caller's value, not a copy, so the value has to outlive the call
  // below.
  Pattern::AttrLog::MemberValue const member{&value, deleted};
  Pattern::AttrLog::serializeMember(*this, *mivLog(), ix::reasons, Pattern::AttrLog::Codec<unsigned char>::key(key), nullptr, &member);
}
bool ExtResetCauseBlock::MivNboAttrLogSa::mivHandleReasonsSerializeColl() { return Pattern::AttrLog::serializeColl(*this, *mivLog(), ix::reasons); }

Miv::Ptr<ExtResetCauseBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> ExtResetCauseBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<ExtResetCauseBlock> const& entity, Miv::Ptr<ExtResetCauseBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void ExtResetCauseBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onReasons(unsigned char key) {
  // The qualified call bypasses virtual dispatch, so an override of onReasons in a derived stream
  // adapter is not run from here. When live() gives null, the change is dropped.
  if (auto* sa = live()) sa->ExtResetCauseBlock::MivNboAttrLogSa::onReasons(key);
}

// The sense is the reverse of a dirty bit: true says the collection has been synced, not that
// something is pending.
void ExtResetCauseBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivReasonsHasSyncedIs(bool synced) { level_.bitIs(row(ix::reasons).bit, synced); }
Miv::Ptr<ExtResetCauseBlock::MivNboAttrLogSa::FlowOut::MivMivIsReasonsDirty> ExtResetCauseBlock::MivNboAttrLogSa::FlowOut::newMivIsReasonsDirty(unsigned char key, bool flag) {
  return level_.keysOf<unsigned char>(row(ix::reasons)).newEntry(key, flag);
}
void ExtResetCauseBlock::MivNboAttrLogSa::FlowOut::mivIsReasonsDirtyIs(unsigned char key, bool flag) { level_.keysOf<unsigned char>(row(ix::reasons)).isTyped(key, flag); }
bool ExtResetCauseBlock::MivNboAttrLogSa::FlowOut::mivIsReasonsDirtyDel(unsigned char key) { return level_.keysOf<unsigned char>(row(ix::reasons)).delTyped(key); }
bool ExtResetCauseBlock::MivNboAttrLogSa::FlowOut::mivIsReasonsDirtyDel(MivMivIsReasonsDirtyMap::Iterator& it) { return level_.keysOf<unsigned char>(row(ix::reasons)).delAt(it); }

}  // namespace Inventory
