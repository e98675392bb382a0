/*
 * Passes an empty name to Gpo and keeps the bit position, which mivKey returns.
 */
#include <invryx/entities/fpga/RegisterGpo.h>

namespace Inventory {

MIV_ATTR_TABLE(RegisterGpo, INVRYX_REGISTER_GPO_ATTRIBUTES)
MIV_ENTITY_COMMON(RegisterGpo, Gpo)

RegisterGpo::RegisterGpo(U32 bitpos) : Gpo(Miv::Name()), bitpos_(bitpos) {}
RegisterGpo::~RegisterGpo() = default;

}  // namespace Inventory
