#include <invryx/attrlog/fpga/UserFpgaProgrammingBlock.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return UserFpgaProgrammingBlock::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(UserFpgaProgrammingBlock, INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES, &FpgaBlock::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(UserFpgaProgrammingBlock, FpgaBlock::MivNboAttrLogSa)

UserFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<UserFpgaProgrammingBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : FpgaBlock::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, FpgaBlock::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* UserFpgaProgrammingBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void UserFpgaProgrammingBlock::MivNboAttrLogSa::onProgrammingDone() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::programmingDone); }

Miv::Ptr<UserFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> UserFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<UserFpgaProgrammingBlock> const& entity, Miv::Ptr<UserFpgaProgrammingBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void UserFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onProgrammingDone() {
  if (auto* sa = live()) sa->UserFpgaProgrammingBlock::MivNboAttrLogSa::onProgrammingDone();
}

void UserFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsProgrammingDoneDirtyIs(bool dirty) { level_.bitIs(row(ix::programmingDone).bit, dirty); }

}  // namespace Inventory
