#pragma once
#include <pattern/entity/Macros.h>

namespace Fru {

/// A general-purpose output as the FRU model knows it; only referenced here.
class Gpo : public Miv::Entity {
 public:
  MIV_ENTITY(Gpo);
  explicit Gpo(Miv::Name name);
};

}  // namespace Fru
