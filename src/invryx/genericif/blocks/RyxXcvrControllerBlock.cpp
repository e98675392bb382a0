#include <invryx/genericif/blocks/RyxXcvrControllerBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxXcvrControllerBlock, INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES,
                  &FpgaBlock::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(RyxXcvrControllerBlock)
MIV_GENERIC_IF_ITERATION(RyxXcvrControllerBlock)

RyxXcvrControllerBlock::GenericIf_::GenericIf_(Miv::Ptr<RyxXcvrControllerBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxXcvrControllerBlock::GenericIf_::notifierIs(entity);
}
RyxXcvrControllerBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxXcvrControllerBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxXcvrControllerBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxXcvrControllerBlock>(*this, n, mivAdapter_);
}
void RyxXcvrControllerBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void RyxXcvrControllerBlock::GenericIf_::onInterruptBit() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::interruptBit);
}
void RyxXcvrControllerBlock::GenericIf_::onReset() { Pattern::GenericIf::reportPlain(*this, MivAttr::reset); }
void RyxXcvrControllerBlock::GenericIf_::onXcvrController() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::xcvrController);
}
void RyxXcvrControllerBlock::GenericIf_::onPortLogicEnable() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::portLogicEnable);
}
void RyxXcvrControllerBlock::GenericIf_::onRyxProgrammableGpoPins(Miv::String8 key) {
  Pattern::GenericIf::reportMember(*this, MivAttr::ryxProgrammableGpoPins, mivAdapter_->ryxProgrammableGpoPinsPending,
                                   key);
}
void RyxXcvrControllerBlock::GenericIf_::onRyxProgrammableGpoPins() {
  Pattern::GenericIf::reportWhole(*this, MivAttr::ryxProgrammableGpoPins);
}

Miv::Ptr<RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_>
RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<RyxXcvrControllerBlock> const& entity, RyxXcvrControllerBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::onInterruptBit() {
  forward([](GenericIf_& v) { v.onInterruptBit(); });
}
void RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::onReset() {
  forward([](GenericIf_& v) { v.onReset(); });
}
void RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::onXcvrController() {
  forward([](GenericIf_& v) { v.onXcvrController(); });
}
void RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::onPortLogicEnable() {
  forward([](GenericIf_& v) { v.onPortLogicEnable(); });
}
void RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::onRyxProgrammableGpoPins(Miv::String8 key) {
  forward([&](GenericIf_& v) { v.onRyxProgrammableGpoPins(key); });
}
void RyxXcvrControllerBlock::GenericIf_::GenericIf_Adapter_::onRyxProgrammableGpoPins() {
  forward([](GenericIf_& v) { v.onRyxProgrammableGpoPins(); });
}

}  // namespace Inventory
