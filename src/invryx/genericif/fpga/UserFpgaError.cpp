/*
 * Exposes UserFpgaError through the generic attribute interface and reports changes to errorReset.
 * The entity notifies the adapter, the adapter forwards to the view, and the view reports the
 * attribute by its id. The view holds the adapter from construction to destruction, and moving to
 * another entity goes through that same member.
 */
#include <invryx/genericif/fpga/UserFpgaError.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_TABLE(Inventory::UserFpgaError, INVRYX_USER_FPGA_ERROR_ATTRIBUTES, nullptr, entity)
MIV_GENERIC_IF_COMMON(UserFpgaError)

UserFpgaError::GenericIf_::GenericIf_(Miv::Ptr<UserFpgaError> const& entity, bool isConst)
    : Miv::GenericIfEntity(nullptr, isConst) {
  // Created before notifierIs, which passes this member to moveTo.
  mivAdapter_ = GenericIf_Adapter_::GenericIf_Adapter_Is(entity, this);
  isRegisteredNotifieeIs(false);
  UserFpgaError::GenericIf_::notifierIs(entity);
}
UserFpgaError::GenericIf_::~GenericIf_() { Pattern::GenericIf::release(mivAdapter_); }

void UserFpgaError::GenericIf_::hasNotificationActiveIs(bool on) {
  Pattern::GenericIf::switchNotification(*this, on, mivAdapter_.ptr());
}
void UserFpgaError::GenericIf_::notifierIs(Miv::Ptr<Miv::PtrInterface const> const& n) {
  Pattern::GenericIf::moveTo<UserFpgaError>(*this, n, mivAdapter_);
}
void UserFpgaError::GenericIf_::mivDoZombieReactors(bool z) { Pattern::GenericIf::zombie(*this, z, mivAdapter_.ptr()); }

// The report carries only the attribute id, with no key or pending state, because errorReset is
// not a keyed collection.
void UserFpgaError::GenericIf_::onErrorReset() { Pattern::GenericIf::reportPlain(*this, MivAttr::errorReset); }

Miv::Ptr<UserFpgaError::GenericIf_::GenericIf_Adapter_>
UserFpgaError::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(Miv::Ptr<UserFpgaError> const& entity,
                                                                    UserFpgaError::GenericIf_* genericIf) {
  return new GenericIf_Adapter_(entity, genericIf);
}
UserFpgaError::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void UserFpgaError::GenericIf_::GenericIf_Adapter_::onErrorReset() {
  forward([](GenericIf_& v) { v.onErrorReset(); });
}

}  // namespace Inventory
