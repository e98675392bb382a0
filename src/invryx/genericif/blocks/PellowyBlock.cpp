#include <invryx/genericif/blocks/PellowyBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::PellowyBlock, INVRYX_PELLOWY_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable, baseView)
MIV_GENERIC_IF_COMMON(PellowyBlock)

PellowyBlock::GenericIf_::GenericIf_(Miv::Ptr<PellowyBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  PellowyBlock::GenericIf_::notifierIs(entity);
}
PellowyBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void PellowyBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void PellowyBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<PellowyBlock>(*this, n, mivAdapter_);
}
void PellowyBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

void PellowyBlock::GenericIf_::onHam() { Pattern::GenericIf::reportPlain(*this, MivAttr::ham); }

Miv::Ptr<PellowyBlock::GenericIf_::GenericIf_Adapter_>
PellowyBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<PellowyBlock> const& entity,
                                                                   PellowyBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
PellowyBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void PellowyBlock::GenericIf_::GenericIf_Adapter_::onHam() {
  forward([](GenericIf_& v) { v.onHam(); });
}

}  // namespace Inventory
