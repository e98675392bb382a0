/*
 * Gives an LED flash block its generic view, with FpgaBlock's table as the base for attributes.
 * The adapter ties the view to the entity, but no attribute callback is defined here, so this code
 * adds no change report of its own. The constructor creates the adapter, then binds it, and the
 * destructor releases it.
 */
#include <invryx/genericif/blocks/LedFlashBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::LedFlashBlock, INVRYX_LED_FLASH_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(LedFlashBlock)

LedFlashBlock::GenericIf_::GenericIf_(Miv::Ptr<LedFlashBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  // Naming the class makes this a fixed call to the notifierIs below, the one that matches the
  // adapter just created. A null entity leaves a view of none.
  LedFlashBlock::GenericIf_::notifierIs(entity);
}
LedFlashBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void LedFlashBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void LedFlashBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<LedFlashBlock>(*this, n, mivAdapter_);
}
void LedFlashBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

Miv::Ptr<LedFlashBlock::GenericIf_::GenericIf_Adapter_>
LedFlashBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<LedFlashBlock> const& entity,
                                                                    LedFlashBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
LedFlashBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;

}  // namespace Inventory
