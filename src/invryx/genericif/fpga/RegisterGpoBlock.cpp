/*
 * Exposes RegisterGpoBlock through the generic attribute interface and reports changes to bit, a
 * collection with U32 keys. The view extends FpgaBlock's view, so one object carries two adapters,
 * and its own mivAdapter_ hides the base member of the same name. Moving the view or switching
 * notification passes both adapters on.
 */
#include <invryx/genericif/fpga/RegisterGpoBlock.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::RegisterGpoBlock, INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  sameUnit)
MIV_GENERIC_IF_COMMON(RegisterGpoBlock)
MIV_GENERIC_IF_ITERATION(RegisterGpoBlock)

RegisterGpoBlock::GenericIf_::GenericIf_(Miv::Ptr<RegisterGpoBlock> const& entity, bool isConst)
    : FpgaBlock::GenericIf_(entity, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  // The base constructor has already created its adapter and bound the view to the entity. Turning
  // that adapter's registration off leaves the derived adapter as the one that listens.
  FpgaBlock::GenericIf_::mivAdapter_->isRegisteredNotifieeIs(false);
  isRegisteredNotifieeIs(false);
  RegisterGpoBlock::GenericIf_::notifierIs(entity);
}
RegisterGpoBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void RegisterGpoBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  // The base adapter comes first here, whereas notifierIs passes the own adapter first and the
  // base one last.
  Pattern::GenericIf::switchNotification(*this, on, FpgaBlock::GenericIf_::mivAdapter_.ptr(), mivAdapter_.ptr());
}
void RegisterGpoBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<RegisterGpoBlock>(*this, n, mivAdapter_, FpgaBlock::GenericIf_::mivAdapter_.ptr());
}
void RegisterGpoBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void RegisterGpoBlock::GenericIf_::onBit(U32 key) {
  // The keyed report needs the adapter's bitPending; the overload without a key does not.
  Pattern::GenericIf::reportMember(*this, MivAttr::bit, mivAdapter_->bitPending, key);
}
void RegisterGpoBlock::GenericIf_::onBit() { Pattern::GenericIf::reportWhole(*this, MivAttr::bit); }

Miv::Ptr<RegisterGpoBlock::GenericIf_::GenericIf_Adapter_>
RegisterGpoBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<RegisterGpoBlock> const& entity,
                                                                       RegisterGpoBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
RegisterGpoBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RegisterGpoBlock::GenericIf_::GenericIf_Adapter_::onBit(U32 key) {
  forward([&](GenericIf_& v) { v.onBit(key); });
}
void RegisterGpoBlock::GenericIf_::GenericIf_Adapter_::onBit() {
  forward([](GenericIf_& v) { v.onBit(); });
}

}  // namespace Inventory
