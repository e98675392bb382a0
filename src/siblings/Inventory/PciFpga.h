#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define SIBLING_PCI_FPGA_ATTRIBUTES(ROW)

namespace Inventory {

/// The FPGA that carries a PCI function; only referenced here.
class PciFpga : public Miv::Entity {
 public:
  MIV_ENTITY(PciFpga);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_PCI_FPGA_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(PciFpga)
  };
  class Notifiee : public NotifieeConst {};

  explicit PciFpga(Miv::Name name);
};

}  // namespace Inventory
