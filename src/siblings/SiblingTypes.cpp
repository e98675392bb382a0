// Type objects of the sibling libraries' types.
#include <pattern/schema/TypeObject.h>
#include <siblings/Fru/Gpo.h>
#include <siblings/Inventory/Gpo.h>

namespace {
void noRegistration() {}
}  // namespace

MIV_TYPE_OBJECT(Fru::Gpo, "Gpo", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Gpo, "Gpo", ::Miv::Entity::_fwkType(), noRegistration, true)
