/*
 * Streams changes to two values of the mode control block, driveResetsGpo and portLogicQsfpGpo. A
 * change reaches the reactor adapter, which passes it to the matching hook of the stream adapter,
 * and the hook reports it to the engine by table index. The dirty setters use the same index to
 * find the value's bit in the flow-out record.
 */
#include <invryx/attrlog/blocks/ModeControlBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
// The indexes and the table below must come from the same attribute list, because row() uses an
// index directly as a position in rows, with no bounds check.
MIV_LOG_INDEXES(INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return ModeControlBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(ModeControlBlock, INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(ModeControlBlock, FpgaBlock::MivNboAttrLogSa)

ModeControlBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<ModeControlBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* ModeControlBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

// The hook passes no value, only which attribute changed.
void ModeControlBlock::MivNboAttrLogSa::onDriveResetsGpo() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::driveResetsGpo); }
void ModeControlBlock::MivNboAttrLogSa::onPortLogicQsfpGpo() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::portLogicQsfpGpo); }

Miv::Ptr<ModeControlBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> ModeControlBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<ModeControlBlock> const& entity, Miv::Ptr<ModeControlBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void ModeControlBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDriveResetsGpo() {
  // When live() gives null the change is dropped. The qualified call bypasses virtual dispatch, so
  // this level's hook runs even if a derived class overrides it.
  if (auto* sa = live()) sa->ModeControlBlock::MivNboAttrLogSa::onDriveResetsGpo();
}
void ModeControlBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPortLogicQsfpGpo() {
  if (auto* sa = live()) sa->ModeControlBlock::MivNboAttrLogSa::onPortLogicQsfpGpo();
}

// True marks the value as pending and false clears it; the other attribute's bit has its own row
// and setter.
void ModeControlBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsDriveResetsGpoDirtyIs(bool dirty) { level_.bitIs(row(ix::driveResetsGpo).bit, dirty); }
void ModeControlBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsPortLogicQsfpGpoDirtyIs(bool dirty) { level_.bitIs(row(ix::portLogicQsfpGpo).bit, dirty); }

}  // namespace Inventory
