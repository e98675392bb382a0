#pragma once
#include <invryx/entities/blocks/RyxInterruptBlockBit.h>
#include <invryx/entities/fpga/FpgaBlock.h>

#define INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES(ROW) \
  ROW(386, Collection, bit, Bit, Inventory::RyxInterruptBlockBit, U32)

namespace Inventory {

/// An interrupt register block; owns its interrupt bits, keyed by bit position.
class RyxInterruptBlock : public FpgaBlock {
 public:
  MIV_ENTITY(RyxInterruptBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES);
  using BitMap = Miv::HashMap<RyxInterruptBlockBit, unsigned int, RyxInterruptBlockBit>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(RyxInterruptBlock)
    virtual void onBit(U32 /*bitpos*/) {}
    virtual void onBitmivImmediate() {}
    virtual void onBit() {}
  };
  class Notifiee : public NotifieeConst {};

  RyxInterruptBlock(Miv::Name name, U32 offset);

  /// The bit at `bitpos`, or null.
  Miv::Ptr<RyxInterruptBlockBit> bit(U32 bitpos) const;
  /// The bit at `bitpos`, made when absent; a present bit is kept (and still counts a write).
  Miv::ValidPtr<RyxInterruptBlockBit> bitIs(U32 bitpos);
  /// Makes and inserts a bit; refuses a position that is present. Used by bitIs.
  Miv::Ptr<RyxInterruptBlockBit> newBit(U32 bitpos);
  /// Removes the bit; it keeps its parent attribute id, loses its parent, and lives on while
  /// anything else refers to it.
  Miv::Ptr<RyxInterruptBlockBit> bitDel(U32 bitpos);
  /// Removes the bit the iterator stands on; the iterator is not advanced.
  Miv::Ptr<RyxInterruptBlockBit> bitDel(BitMap::Iterator& it);
  void bitDelAll();
  /// Tells the reactors of the bit at `bitpos`, changing nothing.
  void bitNotify(U32 bitpos);
  BitMap const& bits() const noexcept { return bit_.map(); }

 private:
  Pattern::OwnedMap<RyxInterruptBlockBit, U32> bit_{MivAttr::bit, MivName::bit};

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
