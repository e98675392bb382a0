#include <siblings/Inventory/Requirement.h>

#include <miv/core/Exception.h>

namespace Inventory {

Requirement RequirementInstance(U32 number) {
  if (!mivNames(Requirement{}, number)) Miv::throwRangeException("Requirement");
  return static_cast<Requirement>(number);
}

bool mivNames(Requirement, U32 number) { return number <= static_cast<U32>(Requirement::required); }

}  // namespace Inventory
