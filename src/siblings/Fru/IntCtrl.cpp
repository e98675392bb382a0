/*
 * Supplies the out-of-line parts of IntCtrl, whose attribute list is empty and whose name goes to
 * the base.
 */
#include <siblings/Fru/IntCtrl.h>

#include <pattern/entity/Attributes.h>

namespace Fru {

MIV_ATTR_TABLE(IntCtrl, SIBLING_FRU_INT_CTRL_ATTRIBUTES)
MIV_ENTITY_COMMON(IntCtrl, Miv::Entity)

IntCtrl::IntCtrl(Miv::Name name) : Miv::Entity(std::move(name)) {}
IntCtrl::~IntCtrl() = default;

}  // namespace Fru
