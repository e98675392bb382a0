#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define SIBLING_PCI_CONNECTION_ATTRIBUTES(ROW) ROW(258, Parameter, link, Link, U32, Miv::NoKey)

namespace Inventory {

/// The link through which a PCI component reaches its host; the component's only child. It has
/// the empty name.
class PciConnection : public Miv::Entity {
 public:
  MIV_ENTITY(PciConnection);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_PCI_CONNECTION_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(PciConnection)
  };
  class Notifiee : public NotifieeConst {};

  explicit PciConnection(U32 link);

  /// The number of the host's link.
  U32 link() const { return Pattern::get(*this, link_); }

 private:
  U32 link_;
};

}  // namespace Inventory
