/*
 * Gives a MicroBlaze block its generic view. The view creates an adapter on the entity, binds it
 * through moveTo, and passes it to the shared helpers for notification and zombie handling. No
 * attribute callback is defined here, so this code reports no attribute change itself.
 */
#include <invryx/genericif/blocks/MicroblazeBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// With a null base table there is no parent type to take over an id that this table lacks.
MIV_GENERIC_TABLE(Inventory::MicroblazeBlock, INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(MicroblazeBlock)

MicroblazeBlock::GenericIf_::GenericIf_(Miv::Ptr<MicroblazeBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // Set before binding: the adapter is the reactor on the entity, not the view itself.
  isRegisteredNotifieeIs(false);
  MicroblazeBlock::GenericIf_::notifierIs(entity);
}
MicroblazeBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void MicroblazeBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void MicroblazeBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<MicroblazeBlock>(*this, n, mivAdapter_);
}
void MicroblazeBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

Miv::Ptr<MicroblazeBlock::GenericIf_::GenericIf_Adapter_>
MicroblazeBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<MicroblazeBlock> const& entity,
                                                                      MicroblazeBlock::GenericIf_* genericIf) {
  // The new adapter goes straight into the returned counted pointer, which the view then keeps.
  return new GenericIf_Adapter_(entity, genericIf);
}
MicroblazeBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;

}  // namespace Inventory
