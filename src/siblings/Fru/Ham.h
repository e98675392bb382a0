#pragma once
#include <pattern/entity/Macros.h>

namespace Fru {

/// The hardware access manager of a device, as the FRU model knows it; only referenced here.
class Ham : public Miv::Entity {
 public:
  MIV_ENTITY(Ham);
  /// The constructor's parameters, as the schema declares them.
  static constexpr ::Pattern::CtorArg mivCtorArgs[] = {{"name", "Miv::Name"}};
  explicit Ham(Miv::Name name);
};

}  // namespace Fru
