#pragma once
#include <pattern/entity/Macros.h>

namespace Fru {

/// A general-purpose output as the FRU model knows it; only referenced here.
class Gpo : public Miv::Entity {
 public:
  MIV_ENTITY(Gpo);
  /// The constructor's parameters, as the schema declares them.
  static constexpr ::Pattern::CtorArg mivCtorArgs[] = {{"name", "Miv::Name"}};
  explicit Gpo(Miv::Name name);
};

}  // namespace Fru
