#pragma once
#include <pattern/entity/Macros.h>

#define SIBLING_FRU_INT_CTRL_ATTRIBUTES(ROW)

namespace Fru {

/// An interrupt controller as the FRU model knows it; only referenced here.
class IntCtrl : public Miv::Entity {
 public:
  MIV_ENTITY(IntCtrl);
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_FRU_INT_CTRL_ATTRIBUTES);
  explicit IntCtrl(Miv::Name name);
};

}  // namespace Fru
