#include <invryx/entities/blocks/VoltageRailBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(VoltageRailBlock, INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(VoltageRailBlock, FpgaBlock)

VoltageRailBlock::VoltageRailBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
VoltageRailBlock::~VoltageRailBlock() = default;

void VoltageRailBlock::descriptionIs(Miv::String8 description) {
  Pattern::set(*this, description_, description, MivAttr::description, &NotifieeConst::onDescription);
}
void VoltageRailBlock::controlBitOffsetIs(U8 controlBitOffset) {
  Pattern::set(*this, controlBitOffset_, controlBitOffset, MivAttr::controlBitOffset,
               &NotifieeConst::onControlBitOffset);
}
void VoltageRailBlock::voltageMarginBitOffsetIs(U8 voltageMarginBitOffset) {
  Pattern::set(*this, voltageMarginBitOffset_, voltageMarginBitOffset, MivAttr::voltageMarginBitOffset,
               &NotifieeConst::onVoltageMarginBitOffset);
}
void VoltageRailBlock::voltageMarginValueIs(U16 voltageMarginValue) {
  Pattern::set(*this, voltageMarginValue_, voltageMarginValue, MivAttr::voltageMarginValue,
               &NotifieeConst::onVoltageMarginValue);
}

}  // namespace Inventory
