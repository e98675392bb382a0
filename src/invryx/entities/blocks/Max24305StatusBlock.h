#pragma once
#include <invryx/entities/blocks/Max24305Block.h>

#define INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES(ROW)

namespace Inventory {

/// The status registers of a MAX24305 clock device; nothing beyond what every MAX24305 block
/// has.
class Max24305StatusBlock : public Max24305Block {
 public:
  MIV_ENTITY(Max24305StatusBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Max24305Block, INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Max24305Block::NotifieeConst {
   public:
    MIV_NOTIFIEE(Max24305StatusBlock)
  };
  class Notifiee : public NotifieeConst {};

  Max24305StatusBlock(Miv::Name name, U32 offset);
};

}  // namespace Inventory
