/*
 * Provides the generic view of an FPGA block, which also serves as the base part of more specific
 * block views. In that role its constructor creates and binds an adapter first, and the derived
 * constructor then unregisters that adapter in favour of its own.
 */
#include <invryx/genericif/fpga/FpgaBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

// No parent table: the chain of tables for FPGA blocks ends here, and the more specific block
// tables name this one as parent.
MIV_GENERIC_TABLE(Inventory::FpgaBlock, INVRYX_FPGA_BLOCK_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(FpgaBlock)

FpgaBlock::GenericIf_::GenericIf_(Miv::Ptr<FpgaBlock> const& entity, bool isConst) : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  FpgaBlock::GenericIf_::notifierIs(entity);
}
FpgaBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void FpgaBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void FpgaBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<FpgaBlock>(*this, n, mivAdapter_);
}
void FpgaBlock::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

Miv::Ptr<FpgaBlock::GenericIf_::GenericIf_Adapter_> FpgaBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(
    Miv::Ptr<FpgaBlock> const& entity, FpgaBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
FpgaBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;

}  // namespace Inventory
