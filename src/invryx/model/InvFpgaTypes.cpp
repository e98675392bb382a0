// Type objects of the InvFpga unit.
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/SetClearGpo.h>
#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/model/Registration.h>
#include <pattern/schema/TypeObject.h>

MIV_TYPE_OBJECT(Inventory::FpgaBlock, "FpgaBlock", ::Miv::Entity::_fwkType(), mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::SetClearGpo, "SetClearGpo", ::Inventory::Gpo::_fwkType(), mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::SetClearGpoBlock, "SetClearGpoBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga, true)
