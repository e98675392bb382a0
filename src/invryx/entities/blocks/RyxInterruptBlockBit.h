#pragma once
#include <siblings/Inventory/IntCtrl.h>

#define INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES(ROW) ROW(386, Parameter, bitpos, Bitpos, U32, Miv::NoKey)

namespace Inventory {

/// One interrupt bit of an interrupt block, identified by its bit position (its name is empty).
/// Other blocks and the controller refer to bits without owning them.
class RyxInterruptBlockBit : public IntCtrl {
 public:
  MIV_ENTITY(RyxInterruptBlockBit);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = U32;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(IntCtrl, INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES);

  class NotifieeConst : public IntCtrl::NotifieeConst {
   public:
    MIV_NOTIFIEE(RyxInterruptBlockBit)
  };
  class Notifiee : public NotifieeConst {};

  explicit RyxInterruptBlockBit(U32 bitpos);

  U32 bitpos() const { return Pattern::get(*this, bitpos_); }
  U32 mivKey() const noexcept { return bitpos_; }

 private:
  U32 bitpos_;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
