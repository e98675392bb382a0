#pragma once
#include <invryx/entities/blocks/Max24305Block.h>

#define INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES(ROW) \
  ROW(514, Value, spiResetSupported, SpiResetSupported, bool, Miv::NoKey)

namespace Inventory {

/// The configuration registers of a MAX24305 clock device.
class Max24305ConfigBlock : public Max24305Block {
 public:
  MIV_ENTITY(Max24305ConfigBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Max24305Block, INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Max24305Block::NotifieeConst {
   public:
    MIV_NOTIFIEE(Max24305ConfigBlock)
    virtual void onSpiResetSupported() {}
  };
  class Notifiee : public NotifieeConst {};

  Max24305ConfigBlock(Miv::Name name, U32 offset);

  /// True when the device's SPI interface can be reset through the block.
  bool spiResetSupported() const { return Pattern::get(*this, spiResetSupported_); }
  void spiResetSupportedIs(bool spiResetSupported);

 private:
  bool spiResetSupported_ = false;
};

}  // namespace Inventory
