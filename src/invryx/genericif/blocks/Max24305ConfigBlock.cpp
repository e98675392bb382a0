/*
 * Extends the Max24305 block view with the spiResetSupported attribute. A view of this type holds
 * two adapters, the inherited one and its own, since mivAdapter_ here hides the base member of the
 * same name. Its own adapter forwards both attributes, while the inherited one is unregistered
 * during construction.
 */
#include <invryx/genericif/blocks/Max24305ConfigBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// Unlike the views that use baseView, this one derives from its base type's view, hence sameUnit.
MIV_GENERIC_TABLE(Inventory::Max24305ConfigBlock, INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES,
                  &Max24305Block::GenericIf_::mivTable, sameUnit)
MIV_GENERIC_IF_COMMON(Max24305ConfigBlock)

Max24305ConfigBlock::GenericIf_::GenericIf_(Miv::Ptr<Max24305ConfigBlock> const& entity, bool isConst)
    : Max24305Block::GenericIf_(entity, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // The base constructor has already bound its adapter to the entity. Both adapters forward onHam,
  // so with both registered one ham change would arrive twice.
  Max24305Block::GenericIf_::mivAdapter_->isRegisteredNotifieeIs(false);
  isRegisteredNotifieeIs(false);
  Max24305ConfigBlock::GenericIf_::notifierIs(entity);
}
// Only this class's adapter is released here; the base destructor runs next and releases the
// inherited one.
Max24305ConfigBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void Max24305ConfigBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, Max24305Block::GenericIf_::mivAdapter_.ptr(), mivAdapter_.ptr());
}
void Max24305ConfigBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  // The inherited adapter goes along, so that a move deals with both.
  Pattern::GenericIf::moveTo<Max24305ConfigBlock>(*this, n, mivAdapter_, Max24305Block::GenericIf_::mivAdapter_.ptr());
}
void Max24305ConfigBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void Max24305ConfigBlock::GenericIf_::onSpiResetSupported() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::spiResetSupported);
}

Miv::Ptr<Max24305ConfigBlock::GenericIf_::GenericIf_Adapter_>
Max24305ConfigBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<Max24305ConfigBlock> const& entity,
                                                                          Max24305ConfigBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
Max24305ConfigBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void Max24305ConfigBlock::GenericIf_::GenericIf_Adapter_::onHam() {
  forward([](GenericIf_& v) { v.onHam(); });
}
void Max24305ConfigBlock::GenericIf_::GenericIf_Adapter_::onSpiResetSupported() {
  forward([](GenericIf_& v) { v.onSpiResetSupported(); });
}

}  // namespace Inventory
