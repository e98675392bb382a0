/*
 * Exposes a voltage rail block through the generic attribute interface and reports changes to four
 * of its attributes. A change travels in two steps: the entity calls the adapter's handler, which
 * forwards to the view's handler of the same name, which reports it under the matching attribute
 * id. The view owns the adapter through mivAdapter_, while the adapter is handed a plain pointer
 * back to the view.
 */
#include <invryx/genericif/blocks/VoltageRailBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

// FpgaBlock's table is the parent, tagged baseView: this view is built straight on
// Miv::GenericIfEntity and does not inherit FpgaBlock's view.
MIV_GENERIC_TABLE(Inventory::VoltageRailBlock, INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(VoltageRailBlock)

VoltageRailBlock::GenericIf_::GenericIf_(Miv::Ptr<VoltageRailBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  // The base starts with a null notifier, so the adapter must exist before the notifierIs call
  // below, which passes mivAdapter_ to moveTo.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  VoltageRailBlock::GenericIf_::notifierIs(entity);
}
VoltageRailBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void VoltageRailBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void VoltageRailBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<VoltageRailBlock>(*this, n, mivAdapter_);
}
void VoltageRailBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void VoltageRailBlock::GenericIf_::onDescription() { Pattern::GenericIf::reportPlain(*this, MivAttr::description); }
void VoltageRailBlock::GenericIf_::onControlBitOffset() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::controlBitOffset);
}
void VoltageRailBlock::GenericIf_::onVoltageMarginBitOffset() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::voltageMarginBitOffset);
}
void VoltageRailBlock::GenericIf_::onVoltageMarginValue() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::voltageMarginValue);
}

Miv::Ptr<VoltageRailBlock::GenericIf_::GenericIf_Adapter_>
VoltageRailBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<VoltageRailBlock> const& entity,
                                                                       VoltageRailBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
VoltageRailBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Here the bare name would mean the adapter's own handler, so the call goes through v to reach the
// view.
void VoltageRailBlock::GenericIf_::GenericIf_Adapter_::onDescription() {
  forward([](GenericIf_& v) { v.onDescription(); });
}
void VoltageRailBlock::GenericIf_::GenericIf_Adapter_::onControlBitOffset() {
  forward([](GenericIf_& v) { v.onControlBitOffset(); });
}
void VoltageRailBlock::GenericIf_::GenericIf_Adapter_::onVoltageMarginBitOffset() {
  forward([](GenericIf_& v) { v.onVoltageMarginBitOffset(); });
}
void VoltageRailBlock::GenericIf_::GenericIf_Adapter_::onVoltageMarginValue() {
  forward([](GenericIf_& v) { v.onVoltageMarginValue(); });
}

}  // namespace Inventory
