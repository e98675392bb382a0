#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Inventory/PortId.h>

#define SIBLING_PORT_ATTRIBUTES(ROW) ROW(258, Parameter, id, Id, Inventory::PortId, Miv::NoKey)

namespace Inventory {

/// A network port of the board; referenced by the blocks that drive it, keyed by its id.
class Port : public Miv::Entity {
 public:
  MIV_ENTITY(Port);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_PORT_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(Port)
  };
  class Notifiee : public NotifieeConst {};

  Port(Miv::Name name, PortId id);

  PortId id() const { return Pattern::get(*this, id_); }

 private:
  PortId id_;
};

}  // namespace Inventory
