// Type objects of the user FPGA types (InvRyx unit).
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/fpga/UserFpgaError.h>
#include <invryx/model/Registration.h>
#include <pattern/schema/TypeObject.h>

MIV_TYPE_OBJECT(Inventory::UserFpgaError, "UserFpgaError", ::Miv::Entity::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::UserFpga, "UserFpga", ::Miv::Entity::_fwkType(), mivInitInvRyx, true)
