#include <invryx/entities/blocks/LedBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(LedBlock, INVRYX_LED_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(LedBlock, FpgaBlock)

LedBlock::LedBlock(Miv::Name name, U32 offset, Units::Meters const& posX, Units::Meters const& posY)
    : FpgaBlock(std::move(name), offset), posX_(posX), posY_(posY) {}
LedBlock::~LedBlock() = default;

void LedBlock::objectIs(Miv::Ptr<Miv::Entity> const& object) {
  Pattern::set(*this, object_, object, MivAttr::object, &NotifieeConst::onObject);
}
void LedBlock::capabilityIs(LedCapability const& capability) {
  Pattern::set(*this, capability_, capability, MivAttr::capability, &NotifieeConst::onCapability);
}

}  // namespace Inventory
