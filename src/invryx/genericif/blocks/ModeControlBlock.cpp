#include <invryx/genericif/blocks/ModeControlBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::ModeControlBlock, INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(ModeControlBlock)

ModeControlBlock::GenericIf_::GenericIf_(Miv::Ptr<ModeControlBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  ModeControlBlock::GenericIf_::notifierIs(entity);
}
ModeControlBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void ModeControlBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void ModeControlBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<ModeControlBlock>(*this, n, mivAdapter_);
}
void ModeControlBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void ModeControlBlock::GenericIf_::onDriveResetsGpo() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::driveResetsGpo);
}
void ModeControlBlock::GenericIf_::onPortLogicQsfpGpo() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::portLogicQsfpGpo);
}

Miv::Ptr<ModeControlBlock::GenericIf_::GenericIf_Adapter_>
ModeControlBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<ModeControlBlock> const& entity,
                                                                       ModeControlBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
ModeControlBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void ModeControlBlock::GenericIf_::GenericIf_Adapter_::onDriveResetsGpo() {
  forward([](GenericIf_& v) { v.onDriveResetsGpo(); });
}
void ModeControlBlock::GenericIf_::GenericIf_Adapter_::onPortLogicQsfpGpo() {
  forward([](GenericIf_& v) { v.onPortLogicQsfpGpo(); });
}

}  // namespace Inventory
