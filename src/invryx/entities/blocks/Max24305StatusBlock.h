#pragma once
#include <invryx/entities/blocks/Max24305Block.h>

namespace Inventory {

/// The status registers of a MAX24305 clock device; nothing beyond what every MAX24305 block
/// has.
class Max24305StatusBlock : public Max24305Block {
 public:
  MIV_ENTITY(Max24305StatusBlock);
  /// The constructor's parameters, as the schema declares them.
  static constexpr ::Pattern::CtorArg mivCtorArgs[] = {{"name", "Miv::Name"}, {"offset", "U32"}};

  class NotifieeConst : public Max24305Block::NotifieeConst {
   public:
    MIV_NOTIFIEE(Max24305StatusBlock)
  };
  class Notifiee : public NotifieeConst {};

  Max24305StatusBlock(Miv::Name name, U32 offset);
};

}  // namespace Inventory

#define INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES(ROW)
