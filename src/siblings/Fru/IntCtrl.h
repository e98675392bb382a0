#pragma once
#include <pattern/entity/Macros.h>

namespace Fru {

/// An interrupt controller as the FRU model knows it; only referenced here.
class IntCtrl : public Miv::Entity {
 public:
  MIV_ENTITY(IntCtrl);
  /// The constructor's parameters, as the schema declares them.
  static constexpr ::Pattern::CtorArg mivCtorArgs[] = {{"name", "Miv::Name"}};
  explicit IntCtrl(Miv::Name name);
};

}  // namespace Fru
