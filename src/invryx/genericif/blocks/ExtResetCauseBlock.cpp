/*
 * Presents a reset-cause block through the generic attribute interface and turns its change
 * callbacks into attribute reports. A change of the reasons reaches the adapter, which forwards it
 * to the view, which reports it under the attribute's id. Binding, switching notification and
 * teardown hand that same adapter to the shared Pattern::GenericIf helpers.
 */
#include <invryx/genericif/blocks/ExtResetCauseBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::ExtResetCauseBlock, INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES,
                  &FpgaBlock::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(ExtResetCauseBlock)
MIV_GENERIC_IF_ITERATION(ExtResetCauseBlock)

ExtResetCauseBlock::GenericIf_::GenericIf_(Miv::Ptr<ExtResetCauseBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  // The adapter must exist before notifierIs below, which passes it to moveTo. The base starts
  // with a null entity, so the first binding takes the same path as a later move.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  ExtResetCauseBlock::GenericIf_::notifierIs(entity);
}
ExtResetCauseBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void ExtResetCauseBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void ExtResetCauseBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<ExtResetCauseBlock>(*this, n, mivAdapter_);
}
void ExtResetCauseBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void ExtResetCauseBlock::GenericIf_::onReasons(unsigned char key) {
  // The pending keys live in the adapter and are passed along with the changed key; the
  // whole-collection report below passes neither.
  Pattern::GenericIf::reportMember(*this, MivAttr::reasons, mivAdapter_->reasonsPending, key);
}
void ExtResetCauseBlock::GenericIf_::onReasons() { Pattern::GenericIf::reportWhole(*this, MivAttr::reasons); }

Miv::Ptr<ExtResetCauseBlock::GenericIf_::GenericIf_Adapter_>
ExtResetCauseBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<ExtResetCauseBlock> const& entity,
                                                                         ExtResetCauseBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
ExtResetCauseBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void ExtResetCauseBlock::GenericIf_::GenericIf_Adapter_::onReasons(unsigned char key) {
  // The lambda borrows key by reference, so it must not outlive this call.
  forward([&](GenericIf_& v) { v.onReasons(key); });
}
void ExtResetCauseBlock::GenericIf_::GenericIf_Adapter_::onReasons() {
  forward([](GenericIf_& v) { v.onReasons(); });
}

}  // namespace Inventory
