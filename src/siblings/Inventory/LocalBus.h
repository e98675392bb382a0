#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define SIBLING_LOCAL_BUS_ATTRIBUTES(ROW)

namespace Inventory {

/// A local bus of a board, by name; a member of its controller's buses.
class LocalBus : public Miv::Entity {
 public:
  MIV_ENTITY(LocalBus);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_LOCAL_BUS_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(LocalBus)
  };
  class Notifiee : public NotifieeConst {};

  explicit LocalBus(Miv::Name name);

  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
