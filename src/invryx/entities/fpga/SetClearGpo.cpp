/*
 * Passes an empty name to Gpo and stores the bit position given by the caller.
 */
#include <invryx/entities/fpga/SetClearGpo.h>

namespace Inventory {

MIV_ATTR_TABLE(SetClearGpo, INVRYX_SET_CLEAR_GPO_ATTRIBUTES)
MIV_ENTITY_COMMON(SetClearGpo, Gpo)

SetClearGpo::SetClearGpo(U32 bitpos) : Gpo(Miv::Name()), bitpos_(bitpos) {}
SetClearGpo::~SetClearGpo() = default;

}  // namespace Inventory
