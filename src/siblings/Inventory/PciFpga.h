#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

namespace Inventory {

/// The FPGA that carries a PCI function; only referenced here.
class PciFpga : public Miv::Entity {
 public:
  MIV_ENTITY(PciFpga);
  /// The constructor's parameters, as the schema declares them.
  static constexpr ::Pattern::CtorArg mivCtorArgs[] = {{"name", "Miv::Name"}};

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(PciFpga)
  };
  class Notifiee : public NotifieeConst {};

  explicit PciFpga(Miv::Name name);
};

}  // namespace Inventory

#define SIBLING_PCI_FPGA_ATTRIBUTES(ROW)
