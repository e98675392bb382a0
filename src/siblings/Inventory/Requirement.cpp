#include <siblings/Inventory/Requirement.h>

#include <miv/core/Exception.h>

namespace Inventory {

Requirement RequirementInstance(U32 number) {
  if (number > static_cast<U32>(Requirement::required)) Miv::throwRangeException("Requirement");
  return static_cast<Requirement>(number);
}

}  // namespace Inventory
