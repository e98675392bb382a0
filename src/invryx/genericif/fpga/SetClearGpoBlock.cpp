/*
 * Exposes SetClearGpoBlock through the generic attribute interface and reports changes to its
 * bits, by position or as a whole. The view is built on FpgaBlock's view and keeps a second
 * adapter beside the base part's. Construction runs from base to derived, and destruction releases
 * the own adapter before the base destructor releases the other.
 */
#include <invryx/genericif/fpga/SetClearGpoBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::SetClearGpoBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable, sameUnit)
MIV_GENERIC_IF_COMMON(SetClearGpoBlock)
MIV_GENERIC_IF_ITERATION(SetClearGpoBlock)

SetClearGpoBlock::GenericIf_::GenericIf_(Miv::Ptr<SetClearGpoBlock> const& entity, bool isConst)
    : FpgaBlock::GenericIf_(entity, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // Must follow the base constructor, which creates this adapter; the qualified name is needed
  // because the derived mivAdapter_ hides it.
  FpgaBlock::GenericIf_::mivAdapter_->isRegisteredNotifieeIs(false);
  isRegisteredNotifieeIs(false);
  SetClearGpoBlock::GenericIf_::notifierIs(entity);
}
SetClearGpoBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void SetClearGpoBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, FpgaBlock::GenericIf_::mivAdapter_.ptr(), mivAdapter_.ptr());
}
void SetClearGpoBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<SetClearGpoBlock>(*this, n, mivAdapter_, FpgaBlock::GenericIf_::mivAdapter_.ptr());
}
void SetClearGpoBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// For a change to bit 5, the adapter's onBit(5) forwards to this method, which reports
// MivAttr::bit with key 5.
void SetClearGpoBlock::GenericIf_::onBit(U32 bitpos) {
  Pattern::GenericIf::reportMember(*this, MivAttr::bit, mivAdapter_->bitPending, bitpos);
}
void SetClearGpoBlock::GenericIf_::onBit() { Pattern::GenericIf::reportWhole(*this, MivAttr::bit); }

Miv::Ptr<SetClearGpoBlock::GenericIf_::GenericIf_Adapter_> SetClearGpoBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<SetClearGpoBlock> const& entity, SetClearGpoBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
SetClearGpoBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void SetClearGpoBlock::GenericIf_::GenericIf_Adapter_::onBit(U32 bitpos) {
  forward([&](SetClearGpoBlock::GenericIf_& v) { v.onBit(bitpos); });
}
void SetClearGpoBlock::GenericIf_::GenericIf_Adapter_::onBit() {
  forward([&](SetClearGpoBlock::GenericIf_& v) { v.onBit(); });
}

}  // namespace Inventory
