#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>

#define INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES(ROW) ROW(386, Collection, bit, Bit, Inventory::RegisterGpo, U32)

namespace Inventory {

/// A register block of plain outputs, one register bit each; owns its bits, keyed by bit position.
class RegisterGpoBlock : public FpgaBlock {
 public:
  MIV_ENTITY(RegisterGpoBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES);
  using BitMap = Miv::HashMap<RegisterGpo, unsigned int, RegisterGpo>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(RegisterGpoBlock)
    virtual void onBit(U32 /*bitpos*/) {}
    virtual void onBitmivImmediate() {}
    virtual void onBit() {}
  };
  class Notifiee : public NotifieeConst {};

  RegisterGpoBlock(Miv::Name name, U32 offset);

  /// The bit at `bitpos`, or null.
  Miv::Ptr<RegisterGpo> bit(U32 bitpos) const;
  /// The bit at `bitpos`, made when absent.
  Miv::ValidPtr<RegisterGpo> bitIs(U32 bitpos);
  /// Makes and inserts a bit; refuses a position that is present. Used by bitIs.
  Miv::Ptr<RegisterGpo> newBit(U32 bitpos);
  Miv::Ptr<RegisterGpo> bitDel(U32 bitpos);
  /// Removes the bit the iterator stands on; the iterator is not advanced.
  Miv::Ptr<RegisterGpo> bitDel(BitMap::Iterator& it);
  void bitDelAll();
  /// Tells the reactors of the bit at `bitpos`, changing nothing.
  void bitNotify(U32 bitpos);
  BitMap const& bits() const noexcept { return bit_.map(); }

  Miv::ChainLink mivChain_;

 private:
  Pattern::OwnedMap<RegisterGpo, U32> bit_{MivAttr::bit, MivName::bit};
};

}  // namespace Inventory
