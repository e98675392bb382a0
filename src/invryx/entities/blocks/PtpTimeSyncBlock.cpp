#include <invryx/entities/blocks/PtpTimeSyncBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(PtpTimeSyncBlock, INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(PtpTimeSyncBlock, FpgaBlock)

PtpTimeSyncBlock::PtpTimeSyncBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
PtpTimeSyncBlock::~PtpTimeSyncBlock() = default;

void PtpTimeSyncBlock::hamIs(Miv::Ptr<Fru::Ham const> const& ham) {
  Pattern::set(*this, ham_, ham, MivAttr::ham, &NotifieeConst::onHam);
}
void PtpTimeSyncBlock::bypassRevCheckIs(bool bypassRevCheck) {
  Pattern::set(*this, bypassRevCheck_, bypassRevCheck, MivAttr::bypassRevCheck, &NotifieeConst::onBypassRevCheck);
}

}  // namespace Inventory
