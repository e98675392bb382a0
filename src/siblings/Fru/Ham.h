#pragma once
#include <pattern/entity/Macros.h>

#define SIBLING_FRU_HAM_ATTRIBUTES(ROW)

namespace Fru {

/// The hardware access manager of a device, as the FRU model knows it; only referenced here.
class Ham : public Miv::Entity {
 public:
  MIV_ENTITY(Ham);
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_FRU_HAM_ATTRIBUTES);
  explicit Ham(Miv::Name name);
};

}  // namespace Fru
