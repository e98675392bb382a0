/*
 * Ham adds no attributes to its base; its constructor only moves the name into Miv::Entity.
 */
#include <siblings/Fru/Ham.h>

#include <pattern/entity/Attributes.h>

namespace Fru {

MIV_ATTR_TABLE(Ham, SIBLING_FRU_HAM_ATTRIBUTES)
MIV_ENTITY_COMMON(Ham, Miv::Entity)

Ham::Ham(Miv::Name name) : Miv::Entity(std::move(name)) {}
Ham::~Ham() = default;

}  // namespace Fru
