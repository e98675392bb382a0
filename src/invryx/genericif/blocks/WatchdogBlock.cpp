/*
 * Exposes a watchdog block through the generic attribute interface, with no per-attribute change
 * handlers. The adapter is still needed, because binding to an entity, switching notification and
 * the zombie state all pass it on. The constructor creates it and the destructor releases it.
 */
#include <invryx/genericif/blocks/WatchdogBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

// FpgaBlock is the parent only in the table; the view's C++ base is Miv::GenericIfEntity.
MIV_GENERIC_TABLE(Inventory::WatchdogBlock, INVRYX_WATCHDOG_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(WatchdogBlock)

WatchdogBlock::GenericIf_::GenericIf_(Miv::Ptr<WatchdogBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  // Qualified to name this class's version, which is also the one virtual dispatch would pick
  // during construction.
  WatchdogBlock::GenericIf_::notifierIs(entity);
}
WatchdogBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void WatchdogBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void WatchdogBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<WatchdogBlock>(*this, n, mivAdapter_);
}
void WatchdogBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

Miv::Ptr<WatchdogBlock::GenericIf_::GenericIf_Adapter_>
WatchdogBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<WatchdogBlock> const& entity,
                                                                    WatchdogBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
WatchdogBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;

}  // namespace Inventory
