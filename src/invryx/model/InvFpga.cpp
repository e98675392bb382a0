// The InvFpga unit: the FPGA-side types' type objects, their schema and the unit's start-up.
//
// Loading the library runs this unit's static initialiser after that of the InvRyx unit. The
// schema is declared by mivInitInvFpga, which the first accessor call of the InvRyx unit's
// start-up already runs, nested: the controller's block types derive from FpgaBlock.
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/SetClearGpo.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>
#include <invryx/attrlog/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/attrlog/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/RegisterGpoBlock.h>
#include <invryx/entities/fpga/SetClearGpo.h>
#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/entities/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/entities/fpga/UserFpgaStatusBlock.h>
#include <invryx/genericif/fpga/FpgaBlock.h>
#include <invryx/genericif/fpga/SetClearGpo.h>
#include <invryx/genericif/fpga/SetClearGpoBlock.h>
#include <invryx/genericif/fpga/RegisterGpo.h>
#include <invryx/genericif/fpga/RegisterGpoBlock.h>
#include <invryx/genericif/fpga/UserFpgaStatusBlock.h>
#include <invryx/genericif/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/genericif/fpga/InvFpgaBogon.h>
#include <pattern/genericif/Macros.h>
#include <pattern/schema/Schema.h>
#include <pattern/schema/TypeObject.h>

namespace {
// Gives the FPGA-side types their type objects and declares the schema that describes them. The
// accessors take mivInitInvFpga as their initialiser, so it is declared ahead of them and gets its
// body from MIV_SOURCE_UNIT at the end, once the tables it follows exist. A type's base is stated
// twice, as an accessor call in its type object and as a template argument in types, and the two
// must agree. In types, FpgaBlock comes before the four block types derived from it; Gpo and
// Miv::Entity are bases from outside the unit.
void mivInitInvFpga();
}  // namespace

// The type object carries the short name, whereas types below uses the name with its namespace, so
// a renamed type has to be changed in both. The type is also repeated inside
// MIV_GENERIC_IF_FACTORIES, which supplies members of the type object's class; both mentions must
// be the same type.
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::FpgaBlock, "FpgaBlock", ::Miv::Entity::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::FpgaBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::SetClearGpo, "SetClearGpo", ::Inventory::Gpo::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::SetClearGpo))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::SetClearGpoBlock, "SetClearGpoBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga,
                            nullptr, MIV_GENERIC_IF_FACTORIES(Inventory::SetClearGpoBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RegisterGpo, "RegisterGpo", ::Inventory::Gpo::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RegisterGpo))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RegisterGpoBlock, "RegisterGpoBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RegisterGpoBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::UserFpgaStatusBlock, "UserFpgaStatusBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::UserFpgaStatusBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::UserFpgaProgrammingBlock, "UserFpgaProgrammingBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::UserFpgaProgrammingBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::InvFpgaBogon, "InvFpgaBogon", ::Miv::Entity::_fwkType(), mivInitInvFpga, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::InvFpgaBogon))

namespace {

using namespace Inventory;
using Pattern::Schema::entity;
using Pattern::Schema::forceEntity;

/// The unit's types and the bases from outside it, by full name.
constexpr Pattern::Schema::Force forcing[] = {
    forceEntity<FpgaBlock>,        forceEntity<Gpo>,
    forceEntity<InvFpgaBogon>,     forceEntity<RegisterGpo>,
    forceEntity<RegisterGpoBlock>, forceEntity<SetClearGpo>,
    forceEntity<SetClearGpoBlock>, forceEntity<UserFpgaProgrammingBlock>,
    forceEntity<UserFpgaStatusBlock>, forceEntity<Miv::Entity>,
};

/// The unit's types in the order of declaration and start-up.
constexpr Pattern::Schema::TypeDecl types[] = {
    entity<FpgaBlock, Miv::Entity>("Inventory::FpgaBlock"),
    entity<SetClearGpo, Gpo>("Inventory::SetClearGpo"),
    entity<SetClearGpoBlock, FpgaBlock>("Inventory::SetClearGpoBlock"),
    entity<RegisterGpo, Gpo>("Inventory::RegisterGpo"),
    entity<RegisterGpoBlock, FpgaBlock>("Inventory::RegisterGpoBlock"),
    entity<UserFpgaStatusBlock, FpgaBlock>("Inventory::UserFpgaStatusBlock"),
    entity<UserFpgaProgrammingBlock, FpgaBlock>("Inventory::UserFpgaProgrammingBlock"),
    entity<InvFpgaBogon, Miv::Entity>("Inventory::InvFpgaBogon"),
};

// A function in an unnamed namespace has internal linkage, so its body must come from this
// translation unit, and this line supplies it. The macro is passed nothing but the function's
// name; forcing and types stand above it in the same namespace and are in scope under those names.
// The ten entries of forcing are the eight types declared in types plus the outside bases Gpo and
// Miv::Entity. A new type of the unit needs an accessor, an entry in forcing and one in types,
// after its base.
MIV_SOURCE_UNIT(mivInitInvFpga)

}  // namespace
