#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>

#define INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES(ROW)                         \
  ROW(386, Parameter, txInterruptBit, TxInterruptBit, U32, Miv::NoKey) \
  ROW(387, Parameter, rxInterruptBit, RxInterruptBit, U32, Miv::NoKey)

namespace Inventory {

/// A DMA block of the controller and the interrupt bits of its two directions. A member of
/// the controller's DMA blocks, keyed by name; fixed at construction.
class RyxKodmaBlock : public FpgaBlock {
 public:
  MIV_ENTITY(RyxKodmaBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(RyxKodmaBlock)
  };
  class Notifiee : public NotifieeConst {};

  RyxKodmaBlock(Miv::Name name, U32 offset, U32 txInterruptBit, U32 rxInterruptBit);

  U32 txInterruptBit() const { return Pattern::get(*this, txInterruptBit_); }
  U32 rxInterruptBit() const { return Pattern::get(*this, rxInterruptBit_); }

 private:
  U32 txInterruptBit_;
  U32 rxInterruptBit_;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
