#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define SIBLING_XCVR_CONTROLLER_ATTRIBUTES(ROW)

namespace Inventory {

/// A transceiver controller, by name; the child of the block that hosts it.
class XcvrController : public Miv::Entity {
 public:
  MIV_ENTITY(XcvrController);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_XCVR_CONTROLLER_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(XcvrController)
  };
  class Notifiee : public NotifieeConst {};

  explicit XcvrController(Miv::Name name);
};

}  // namespace Inventory
