#include <invryx/entities/blocks/ModeControlBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(ModeControlBlock, INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(ModeControlBlock, FpgaBlock)

ModeControlBlock::ModeControlBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
ModeControlBlock::~ModeControlBlock() = default;

void ModeControlBlock::driveResetsGpoIs(Miv::Ptr<RegisterGpo> const& driveResetsGpo) {
  Pattern::set(*this, driveResetsGpo_, driveResetsGpo, MivAttr::driveResetsGpo, &NotifieeConst::onDriveResetsGpo);
}
void ModeControlBlock::portLogicQsfpGpoIs(Miv::Ptr<RegisterGpo> const& portLogicQsfpGpo) {
  Pattern::set(*this, portLogicQsfpGpo_, portLogicQsfpGpo, MivAttr::portLogicQsfpGpo,
               &NotifieeConst::onPortLogicQsfpGpo);
}

}  // namespace Inventory
