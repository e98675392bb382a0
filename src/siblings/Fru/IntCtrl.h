#pragma once
#include <pattern/entity/Macros.h>

namespace Fru {

/// An interrupt controller as the FRU model knows it; only referenced here.
class IntCtrl : public Miv::Entity {
 public:
  MIV_ENTITY(IntCtrl);
  explicit IntCtrl(Miv::Name name);
};

}  // namespace Fru
