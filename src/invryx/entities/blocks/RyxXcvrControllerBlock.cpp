#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(RyxXcvrControllerBlock, INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(RyxXcvrControllerBlock, FpgaBlock)

RyxXcvrControllerBlock::RyxXcvrControllerBlock(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
RyxXcvrControllerBlock::~RyxXcvrControllerBlock() { Pattern::removeOwnedChildren(*this, mivAttrTable); }

void RyxXcvrControllerBlock::interruptBitIs(Miv::Ptr<RyxInterruptBlockBit> const& interruptBit) {
  Pattern::set(*this, interruptBit_, interruptBit, MivAttr::interruptBit, &NotifieeConst::onInterruptBit);
}
void RyxXcvrControllerBlock::resetIs(Miv::Ptr<Gpo> const& reset) {
  Pattern::set(*this, reset_, reset, MivAttr::reset, &NotifieeConst::onReset);
}

Miv::Ptr<Gpo> RyxXcvrControllerBlock::ryxProgrammableGpoPins(Miv::String8 const& name) const {
  return ryxProgrammableGpoPins_.get(*this, name);
}
void RyxXcvrControllerBlock::ryxProgrammableGpoPinsIs(Miv::String8 name, Miv::Ptr<Gpo> const& gpo) {
  ryxProgrammableGpoPins_.setRef(*this, name, gpo, &RyxXcvrControllerBlock::ryxProgrammableGpoPinsNotify);
}
Miv::Ptr<Gpo> RyxXcvrControllerBlock::ryxProgrammableGpoPinsDel(Miv::String8 const& name) {
  return ryxProgrammableGpoPins_.del(*this, name, &RyxXcvrControllerBlock::ryxProgrammableGpoPinsNotify);
}
Miv::Ptr<Gpo> RyxXcvrControllerBlock::ryxProgrammableGpoPinsDel(RyxProgrammableGpoPinsMap::Iterator& it) {
  return ryxProgrammableGpoPins_.del(*this, it, &RyxXcvrControllerBlock::ryxProgrammableGpoPinsNotify);
}
void RyxXcvrControllerBlock::ryxProgrammableGpoPinsDelAll() {
  ryxProgrammableGpoPins_.delAll(*this, &RyxXcvrControllerBlock::ryxProgrammableGpoPinsNotify);
}
void RyxXcvrControllerBlock::ryxProgrammableGpoPinsNotify(Miv::String8 name) {
  Pattern::notifyKey(*this, ryxProgrammableGpoPins_.id(), &NotifieeConst::onRyxProgrammableGpoPins, name);
}
Miv::Ptr<RyxXcvrControllerBlock::MivRyxProgrammableGpoPins> RyxXcvrControllerBlock::newRyxProgrammableGpoPins(
    Miv::String8 name, Miv::Ptr<Gpo> const& gpo) {
  return ryxProgrammableGpoPins_.create(std::move(name), gpo);
}

Miv::Ptr<XcvrController> RyxXcvrControllerBlock::xcvrController() const { return xcvrController_.get(*this); }
Miv::ValidPtr<XcvrController> RyxXcvrControllerBlock::xcvrControllerIs(Miv::Name name) {
  return xcvrController_.getOrReplace(*this, name, true, [&] { return newXcvrController(name); },
                                      &NotifieeConst::onXcvrController);
}
Miv::Ptr<XcvrController> RyxXcvrControllerBlock::newXcvrController(Miv::Name name) {
  return xcvrController_.create(*this, new XcvrController(std::move(name)));
}
Miv::Ptr<XcvrController> RyxXcvrControllerBlock::xcvrControllerDel() {
  return xcvrController_.del(*this, &NotifieeConst::onXcvrController);
}

void RyxXcvrControllerBlock::portLogicEnableIs(Miv::Ptr<RegisterGpo> const& portLogicEnable) {
  Pattern::set(*this, portLogicEnable_, portLogicEnable, MivAttr::portLogicEnable, &NotifieeConst::onPortLogicEnable);
}

}  // namespace Inventory
