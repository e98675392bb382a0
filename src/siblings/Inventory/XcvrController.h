#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

namespace Inventory {

/// A transceiver controller, by name; the child of the block that hosts it.
class XcvrController : public Miv::Entity {
 public:
  MIV_ENTITY(XcvrController);
  /// The constructor's parameters, as the schema declares them.
  static constexpr ::Pattern::CtorArg mivCtorArgs[] = {{"name", "Miv::Name"}};

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(XcvrController)
  };
  class Notifiee : public NotifieeConst {};

  explicit XcvrController(Miv::Name name);
};

}  // namespace Inventory

#define SIBLING_XCVR_CONTROLLER_ATTRIBUTES(ROW)
