#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>

#define INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES(ROW)                                         \
  ROW(386, Reference, driveResetsGpo, DriveResetsGpo, Inventory::RegisterGpo, Miv::NoKey) \
  ROW(387, Reference, portLogicQsfpGpo, PortLogicQsfpGpo, Inventory::RegisterGpo, Miv::NoKey)

namespace Inventory {

/// The controller's mode-control block and the outputs it drives: the one that drives the
/// resets and the one that selects the QSFP port logic. Both outputs are kept alive, never
/// owned; null clears them.
class ModeControlBlock : public FpgaBlock {
 public:
  MIV_ENTITY(ModeControlBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(ModeControlBlock)
    virtual void onDriveResetsGpo() {}
    virtual void onPortLogicQsfpGpo() {}
  };
  class Notifiee : public NotifieeConst {};

  ModeControlBlock(Miv::Name name, U32 offset);

  Miv::Ptr<RegisterGpo> driveResetsGpo() const { return Pattern::get(*this, driveResetsGpo_); }
  void driveResetsGpoIs(Miv::Ptr<RegisterGpo> const& driveResetsGpo);
  Miv::Ptr<RegisterGpo> portLogicQsfpGpo() const { return Pattern::get(*this, portLogicQsfpGpo_); }
  void portLogicQsfpGpoIs(Miv::Ptr<RegisterGpo> const& portLogicQsfpGpo);

 private:
  Miv::Ptr<RegisterGpo> driveResetsGpo_;
  Miv::Ptr<RegisterGpo> portLogicQsfpGpo_;
};

}  // namespace Inventory
