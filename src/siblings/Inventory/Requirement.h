#pragma once
#include <pattern/schema/TypeOf.h>
#include <miv/core/String.h>

namespace Inventory {

/// Whether a component must be present for its board to be usable. A received number that is
/// none of these is kept as it came.
enum class Requirement : U32 { none = 0, optional = 1, required = 2 };

/// Number to Requirement; any other number raises RangeException "Requirement".
Requirement RequirementInstance(U32 number);
/// Whether `number` names a Requirement.
bool mivNames(Requirement, U32 number);
/// Reads a Requirement's number (any 32-bit number, as a stored value may be) from `it` and leaves
/// `it` behind it. The pointer only selects the overload.
Requirement sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, Requirement*);

/// The type object of Requirement.
Miv::MivType* _fwkType_Requirement();

}  // namespace Inventory

MIV_ENUM_TYPE_OF(Inventory::Requirement, Inventory::_fwkType_Requirement)
