/*
 * Gives an LED block its generic view, in which changes of the object and the capability become
 * attribute reports. For example, a capability change enters at the adapter's onCapability, is
 * forwarded to the view's onCapability, and leaves through reportPlain with that attribute's id.
 */
#include <invryx/genericif/blocks/LedBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

// The base table is named by function address rather than by a call, so defining this table does
// not need FpgaBlock's table to be built yet.
MIV_GENERIC_TABLE(Inventory::LedBlock, INVRYX_LED_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(LedBlock)

LedBlock::GenericIf_::GenericIf_(Miv::Ptr<LedBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  LedBlock::GenericIf_::notifierIs(entity);
}
// The adapter was given a bare pointer to this view, so it is released while the view still
// exists.
LedBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void LedBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void LedBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<LedBlock>(*this, n, mivAdapter_);
}
void LedBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// The report names the attribute but passes no value along.
void LedBlock::GenericIf_::onObject() { Pattern::GenericIf::reportPlain(*this, MivAttr::object); }
void LedBlock::GenericIf_::onCapability() { Pattern::GenericIf::reportPlain(*this, MivAttr::capability); }

Miv::Ptr<LedBlock::GenericIf_::GenericIf_Adapter_> LedBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<LedBlock> const& entity, LedBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
LedBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void LedBlock::GenericIf_::GenericIf_Adapter_::onObject() {
  forward([](GenericIf_& v) { v.onObject(); });
}
void LedBlock::GenericIf_::GenericIf_Adapter_::onCapability() {
  forward([](GenericIf_& v) { v.onCapability(); });
}

}  // namespace Inventory
