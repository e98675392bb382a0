#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/SetClearGpo.h>

#define INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES(ROW) ROW(386, Collection, bit, Bit, Inventory::SetClearGpo, U32)

namespace Inventory {

/// A register block of set/clear outputs; owns its bits, keyed by bit position.
class SetClearGpoBlock : public FpgaBlock {
 public:
  MIV_ENTITY(SetClearGpoBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES);
  using BitMap = Miv::HashMap<SetClearGpo, unsigned int, SetClearGpo>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(SetClearGpoBlock)
    virtual void onBit(U32 /*bitpos*/) {}
    virtual void onBitmivImmediate() {}
    virtual void onBit() {}
  };
  class Notifiee : public NotifieeConst {};

  SetClearGpoBlock(Miv::Name name, U32 offset);

  /// The bit at `bitpos`, or null.
  Miv::Ptr<SetClearGpo> bit(U32 bitpos) const;
  /// The bit at `bitpos`, made when absent.
  Miv::ValidPtr<SetClearGpo> bitIs(U32 bitpos);
  /// Makes and inserts a bit; refuses a position that is present. Used by bitIs.
  Miv::Ptr<SetClearGpo> newBit(U32 bitpos);
  Miv::Ptr<SetClearGpo> bitDel(U32 bitpos);
  /// Removes the bit the iterator stands on; the iterator is not advanced.
  Miv::Ptr<SetClearGpo> bitDel(BitMap::Iterator& it);
  void bitDelAll();
  /// Tells the reactors of the bit at `bitpos`, changing nothing.
  void bitNotify(U32 bitpos);
  BitMap const& bits() const noexcept { return bit_.map(); }

 private:
  Pattern::OwnedMap<SetClearGpo, U32> bit_{MivAttr::bit, MivName::bit};

 public:
  /// The link of the owner's collection; declared last so that it is released first.
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
