#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>

#define INVRYX_WATCHDOG_BLOCK_ATTRIBUTES(ROW) ROW(386, Parameter, interruptBit, InterruptBit, U32, Miv::NoKey)

namespace Inventory {

/// The controller's watchdog: its register block and the interrupt it raises. Fixed at
/// construction; nothing of it changes afterwards.
class WatchdogBlock : public FpgaBlock {
 public:
  MIV_ENTITY(WatchdogBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_WATCHDOG_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(WatchdogBlock)
  };
  class Notifiee : public NotifieeConst {};

  WatchdogBlock(Miv::Name name, U32 offset, U32 interruptBit);

  /// The bit of the controller's interrupt register that the watchdog raises.
  U32 interruptBit() const { return Pattern::get(*this, interruptBit_); }

 private:
  U32 interruptBit_;
};

}  // namespace Inventory
