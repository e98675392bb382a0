#pragma once
#include <invryx/entities/blocks/LedCapability.h>
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/Units/Units.h>

#define INVRYX_LED_BLOCK_ATTRIBUTES(ROW)                                   \
  ROW(386, Parameter, posX, PosX, Units::Meters, Miv::NoKey)               \
  ROW(387, Parameter, posY, PosY, Units::Meters, Miv::NoKey)               \
  ROW(388, Reference, object, Object, Miv::Entity, Miv::NoKey)             \
  ROW(389, Value, capability, Capability, Inventory::LedCapability, Miv::NoKey)

namespace Inventory {

/// One LED of the panel: its control block, its position, what it can show and the entity
/// whose state it shows.
class LedBlock : public FpgaBlock {
 public:
  MIV_ENTITY(LedBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_LED_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(LedBlock)
    virtual void onObject() {}
    virtual void onCapability() {}
  };
  class Notifiee : public NotifieeConst {};

  LedBlock(Miv::Name name, U32 offset, Units::Meters const& posX, Units::Meters const& posY);

  /// The LED's position on the panel.
  Units::Meters posX() const { return Pattern::get(*this, posX_); }
  Units::Meters posY() const { return Pattern::get(*this, posY_); }

  /// The entity whose state this LED shows, of any type; kept alive, never owned.
  Miv::Ptr<Miv::Entity> object() const { return Pattern::get(*this, object_); }
  void objectIs(Miv::Ptr<Miv::Entity> const& object);

  LedCapability capability() const { return Pattern::get(*this, capability_); }
  void capabilityIs(LedCapability const& capability);

 private:
  Units::Meters posX_;
  Units::Meters posY_;
  Miv::Ptr<Miv::Entity> object_;
  LedCapability capability_;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
