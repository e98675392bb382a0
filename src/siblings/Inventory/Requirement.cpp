#include <siblings/Inventory/Requirement.h>

#include <miv/core/Exception.h>
#include <pattern/genericif/Values.h>

namespace Inventory {

Requirement RequirementInstance(U32 number) {
  if (!mivNames(Requirement{}, number)) Miv::throwRangeException("Requirement");
  return static_cast<Requirement>(number);
}

bool mivNames(Requirement, U32 number) { return number <= static_cast<U32>(Requirement::required); }

Requirement sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, Requirement*) {
  return Requirement(static_cast<U32>(Pattern::GenericIf::readNumber(it, end, 0xffffffffu, "Requirement")));
}

}  // namespace Inventory
