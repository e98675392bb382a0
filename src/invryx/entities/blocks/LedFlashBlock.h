#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>

#define INVRYX_LED_FLASH_BLOCK_ATTRIBUTES(ROW) ROW(386, Parameter, id, Id, U32, Miv::NoKey)

namespace Inventory {

/// A flash-rate register block of the LED controller, numbered by its `id`. Nothing of it
/// changes after construction.
class LedFlashBlock : public FpgaBlock {
 public:
  MIV_ENTITY(LedFlashBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_LED_FLASH_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(LedFlashBlock)
  };
  class Notifiee : public NotifieeConst {};

  LedFlashBlock(Miv::Name name, U32 offset, U32 id);

  U32 id() const { return Pattern::get(*this, id_); }

 private:
  U32 id_;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
