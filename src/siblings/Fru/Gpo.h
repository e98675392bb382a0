#pragma once
#include <pattern/entity/Macros.h>

#define SIBLING_FRU_GPO_ATTRIBUTES(ROW)

namespace Fru {

/// A general-purpose output as the FRU model knows it; only referenced here.
class Gpo : public Miv::Entity {
 public:
  MIV_ENTITY(Gpo);
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_FRU_GPO_ATTRIBUTES);
  explicit Gpo(Miv::Name name);
};

}  // namespace Fru
