#pragma once
#include <miv/core/Types.h>

namespace Inventory {

/// Whether a component must be present for its board to be usable. A received number that is
/// none of these is kept as it came.
enum class Requirement : U32 { none = 0, optional = 1, required = 2 };

/// Number to Requirement; any other number raises RangeException "Requirement".
Requirement RequirementInstance(U32 number);

}  // namespace Inventory
