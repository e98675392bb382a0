#include <invryx/genericif/blocks/PtpTimeSyncBlock.h>

#include <invryx/genericif/fpga/FpgaBlock.h>
#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::PtpTimeSyncBlock, INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES, &FpgaBlock::GenericIf_::mivTable,
                  baseView)
MIV_GENERIC_IF_COMMON(PtpTimeSyncBlock)

PtpTimeSyncBlock::GenericIf_::GenericIf_(Miv::Ptr<PtpTimeSyncBlock> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  PtpTimeSyncBlock::GenericIf_::notifierIs(entity);
}
PtpTimeSyncBlock::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void PtpTimeSyncBlock::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void PtpTimeSyncBlock::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<PtpTimeSyncBlock>(*this, n, mivAdapter_);
}
void PtpTimeSyncBlock::GenericIf_::mivDoZombieReactors(bool z) {
  Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr());
}

void PtpTimeSyncBlock::GenericIf_::onHam() { Pattern::GenericIf::reportPlain(*this, MivAttr::ham); }
void PtpTimeSyncBlock::GenericIf_::onBypassRevCheck() {
  Pattern::GenericIf::reportPlain(*this, MivAttr::bypassRevCheck);
}

Miv::Ptr<PtpTimeSyncBlock::GenericIf_::GenericIf_Adapter_>
PtpTimeSyncBlock::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<PtpTimeSyncBlock> const& entity,
                                                                       PtpTimeSyncBlock::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
PtpTimeSyncBlock::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void PtpTimeSyncBlock::GenericIf_::GenericIf_Adapter_::onHam() {
  forward([](GenericIf_& v) { v.onHam(); });
}
void PtpTimeSyncBlock::GenericIf_::GenericIf_Adapter_::onBypassRevCheck() {
  forward([](GenericIf_& v) { v.onBypassRevCheck(); });
}

}  // namespace Inventory
