#pragma once
#include <pattern/schema/TypeOf.h>
#include <miv/core/Types.h>

namespace Inventory {

/// Whether a component must be present for its board to be usable. A received number that is
/// none of these is kept as it came.
enum class Requirement : U32 { none = 0, optional = 1, required = 2 };

/// Number to Requirement; any other number raises RangeException "Requirement".
Requirement RequirementInstance(U32 number);
/// Whether `number` names a Requirement.
bool mivNames(Requirement, U32 number);

/// The type object of Requirement.
Miv::MivType* _fwkType_Requirement();

}  // namespace Inventory

MIV_ENUM_TYPE_OF(Inventory::Requirement, Inventory::_fwkType_Requirement)
