#include <invryx/genericif/blocks/RyxKodmaBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RyxKodmaBlock, INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(RyxKodmaBlock)

RyxKodmaBlock::GenericIf_::GenericIf_(Miv::Ptr<RyxKodmaBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  RyxKodmaBlock::GenericIf_::notifierIs(entity);
}
RyxKodmaBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RyxKodmaBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void RyxKodmaBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RyxKodmaBlock>(*this, n, mivAdapter_);
}
void RyxKodmaBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

Miv::Ptr<RyxKodmaBlock::GenericIf_::GenericIf_Adapter_>
RyxKodmaBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<RyxKodmaBlock> const& entity,
                                                                    RyxKodmaBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RyxKodmaBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;

}  // namespace Inventory
