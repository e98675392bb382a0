#pragma once
// The controller's MDIO accelerators.
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Units/Units.h>

#define SIBLING_MDIO_ACCEL_BLOCK_ATTRIBUTES(ROW)                        \
  ROW(258, Parameter, id, Id, Hardware::KobusAccelId, Miv::NoKey) \
  ROW(259, Parameter, offset, Offset, U32, Miv::NoKey)            \
  ROW(260, Parameter, busSpeed, BusSpeed, Units::Megahertz, Miv::NoKey)

namespace Inventory::Mdio {

/// An MDIO accelerator: its bus id, the offset of its registers and the speed it runs its bus
/// at. Named by the text of its id; a member of its controller's accelerators, keyed by the id.
class AccelBlock : public Miv::Entity {
 public:
  MIV_ENTITY(AccelBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_MDIO_ACCEL_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(AccelBlock)
  };
  class Notifiee : public NotifieeConst {};

  AccelBlock(Hardware::KobusAccelId id, U32 offset, Units::Megahertz const& busSpeed);

  Hardware::KobusAccelId id() const { return Pattern::get(*this, id_); }
  U32 offset() const { return Pattern::get(*this, offset_); }
  Units::Megahertz busSpeed() const { return Pattern::get(*this, busSpeed_); }
  Hardware::KobusAccelId mivKey() const noexcept { return id_; }

  Miv::ChainLink mivChain_;

 private:
  Hardware::KobusAccelId id_;
  U32 offset_;
  Units::Megahertz busSpeed_;
};

}  // namespace Inventory::Mdio
