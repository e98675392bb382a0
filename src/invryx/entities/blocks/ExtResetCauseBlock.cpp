#include <invryx/entities/blocks/ExtResetCauseBlock.h>

namespace Inventory {

using ReloadCause::ExtResetReason;

MIV_ATTR_TABLE(ExtResetCauseBlock, INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(ExtResetCauseBlock, FpgaBlock)

ExtResetCauseBlock::ExtResetCauseBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
ExtResetCauseBlock::~ExtResetCauseBlock() = default;

ExtResetReason ExtResetCauseBlock::reasons(unsigned char causeId) const { return reasons_.get(*this, causeId); }
void ExtResetCauseBlock::reasonsIs(ExtResetReason const& reason) {
  reasons_.setValue(*this, reason, &ExtResetCauseBlock::reasonsNotify);
}
ExtResetReason ExtResetCauseBlock::reasonsDel(unsigned char causeId) {
  return reasons_.del(*this, causeId, &ExtResetCauseBlock::reasonsNotify);
}
ExtResetReason ExtResetCauseBlock::reasonsDel(ReasonsMap::Iterator& it) {
  return reasons_.del(*this, it, &ExtResetCauseBlock::reasonsNotify);
}
void ExtResetCauseBlock::reasonsDelAll() { reasons_.delAll(*this, &ExtResetCauseBlock::reasonsNotify); }
void ExtResetCauseBlock::reasonsNotify(unsigned char causeId) {
  Pattern::notifyKey(*this, reasons_.id(), &NotifieeConst::onReasons, causeId);
}
Miv::Ptr<ExtResetCauseBlock::MivReasons> ExtResetCauseBlock::newReasons(ExtResetReason const& reason) {
  return reasons_.create(reason);
}

}  // namespace Inventory
