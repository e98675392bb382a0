/*
 * Keeps one reference attribute, errorReset, whose setter stores the pointer and passes its
 * attribute id and callback along so reactors hear of changes.
 */
#include <invryx/entities/fpga/UserFpgaError.h>

namespace Inventory {

MIV_ATTR_TABLE(UserFpgaError, INVRYX_USER_FPGA_ERROR_ATTRIBUTES)
MIV_ENTITY_COMMON(UserFpgaError, Miv::Entity)

UserFpgaError::UserFpgaError(Miv::Name name) : Miv::Entity(std::move(name)) {}
UserFpgaError::~UserFpgaError() = default;

void UserFpgaError::errorResetIs(Miv::Ptr<RegisterGpo> const& v) {
  Pattern::set(*this, errorReset_, v, MivAttr::errorReset, &NotifieeConst::onErrorReset);
}

}  // namespace Inventory
