/*
 * Gives a Max24305 block its generic view and reports changes of its ham attribute. The adapter
 * receives the change and forwards it to the view, which does the reporting. The
 * Max24305ConfigBlock view is built on top of this one and reuses both its report method and its
 * adapter member.
 */
#include <invryx/genericif/blocks/Max24305Block.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::Max24305Block, INVRYX_MAX24305_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(Max24305Block)

Max24305Block::GenericIf_::GenericIf_(Miv::Ptr<Max24305Block> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  // The qualified call binds this class's own adapter. It also runs while a derived view is being
  // built, before that view has created its adapter.
  Max24305Block::GenericIf_::notifierIs(entity);
}
Max24305Block::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void Max24305Block::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void Max24305Block::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<Max24305Block>(*this, n, mivAdapter_);
}
void Max24305Block::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// A derived view's adapter calls this method too, so ham is reported the same way from either
// adapter.
void Max24305Block::GenericIf_::onHam() { Pattern::GenericIf::reportPlain(*this, MivAttr::ham); }

Miv::Ptr<Max24305Block::GenericIf_::GenericIf_Adapter_>
Max24305Block::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<Max24305Block> const& entity,
                                                                    Max24305Block::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
Max24305Block::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void Max24305Block::GenericIf_::GenericIf_Adapter_::onHam() {
  forward([](GenericIf_& v) { v.onHam(); });
}

}  // namespace Inventory
