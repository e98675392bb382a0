/*
 * Builds Gpo's attribute table from a list with no rows and passes the name to Miv::Entity.
 */
#include <siblings/Fru/Gpo.h>

#include <pattern/entity/Attributes.h>


namespace Fru {

MIV_ATTR_TABLE(Gpo, SIBLING_FRU_GPO_ATTRIBUTES)
MIV_ENTITY_COMMON(Gpo, Miv::Entity)

Gpo::Gpo(Miv::Name name) : Miv::Entity(std::move(name)) {}
Gpo::~Gpo() = default;

}  // namespace Fru
