// Type objects of the InvFpga unit.
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/RegisterGpoBlock.h>
#include <invryx/entities/fpga/SetClearGpo.h>
#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/entities/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/entities/fpga/UserFpgaStatusBlock.h>
#include <invryx/model/Registration.h>
#include <pattern/schema/TypeObject.h>

// Binds the eight FPGA-side entity types to their type objects, with mivInitInvFpga as their
// initialiser. There are two families: the blocks, which derive from FpgaBlock, and the outputs
// SetClearGpo and RegisterGpo, which derive from Gpo and not from the blocks of similar name.
// FpgaBlock itself and InvFpgaBogon sit directly below Miv::Entity. The bases must match those
// that the unit's schema declares.
MIV_TYPE_OBJECT(Inventory::FpgaBlock, "FpgaBlock", ::Miv::Entity::_fwkType(), mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::SetClearGpo, "SetClearGpo", ::Inventory::Gpo::_fwkType(), mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::SetClearGpoBlock, "SetClearGpoBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga,
                true)
MIV_TYPE_OBJECT(Inventory::RegisterGpo, "RegisterGpo", ::Inventory::Gpo::_fwkType(), mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::RegisterGpoBlock, "RegisterGpoBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga,
                true)
MIV_TYPE_OBJECT(Inventory::UserFpgaStatusBlock, "UserFpgaStatusBlock", ::Inventory::FpgaBlock::_fwkType(),
                mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::UserFpgaProgrammingBlock, "UserFpgaProgrammingBlock", ::Inventory::FpgaBlock::_fwkType(),
                mivInitInvFpga, true)
MIV_TYPE_OBJECT(Inventory::InvFpgaBogon, "InvFpgaBogon", ::Miv::Entity::_fwkType(), mivInitInvFpga, true)
