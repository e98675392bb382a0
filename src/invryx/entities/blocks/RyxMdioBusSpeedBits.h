#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Units/Units.h>

#define INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES(ROW)                  \
  ROW(258, Parameter, busSpeed, BusSpeed, Units::Megahertz, Miv::NoKey) \
  ROW(259, Parameter, bitPattern, BitPattern, U8, Miv::NoKey)

namespace Inventory {

/// The bit pattern that selects one MDIO bus speed. A member of the controller's bus-speed
/// table, keyed by the speed; its name is empty. The root of its own hierarchy, so it keeps
/// its own reactors. Fixed at construction; nothing of it changes afterwards.
class RyxMdioBusSpeedBits : public Miv::Entity {
 public:
  MIV_ENTITY(RyxMdioBusSpeedBits);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Units::Megahertz;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(RyxMdioBusSpeedBits)
  };
  class Notifiee : public NotifieeConst {};

  /// Any speed is accepted, a speed that is not a number included.
  RyxMdioBusSpeedBits(Units::Megahertz const& busSpeed, U8 bitPattern);

  Units::Megahertz busSpeed() const { return Pattern::get(*this, busSpeed_); }
  /// What is written to the bus-speed field to select the speed.
  U8 bitPattern() const { return Pattern::get(*this, bitPattern_); }
  Units::Megahertz mivKey() const noexcept { return busSpeed_; }

 private:
  Units::Megahertz busSpeed_;
  U8 bitPattern_;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
