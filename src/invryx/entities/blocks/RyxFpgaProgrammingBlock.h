#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/Inventory/FpgaToBeProgrammed.h>

#define INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES(ROW) \
  ROW(386, Collection, fpgaToBeProgrammed, FpgaToBeProgrammed, Inventory::FpgaToBeProgrammed, Miv::Name)

namespace Inventory {

/// An FPGA-programming block; owns one entry per FPGA it programs, keyed by name.
class RyxFpgaProgrammingBlock : public FpgaBlock {
 public:
  MIV_ENTITY(RyxFpgaProgrammingBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES);
  using FpgaToBeProgrammedMap = Miv::HashMap<FpgaToBeProgrammed, Miv::Name, FpgaToBeProgrammed>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(RyxFpgaProgrammingBlock)
    virtual void onFpgaToBeProgrammed(Miv::Name /*name*/) {}
    virtual void onFpgaToBeProgrammedmivImmediate() {}
    virtual void onFpgaToBeProgrammed() {}
  };
  class Notifiee : public NotifieeConst {};

  RyxFpgaProgrammingBlock(Miv::Name name, U32 offset);

  /// The entry of that name, or null.
  Miv::Ptr<FpgaToBeProgrammed> fpgaToBeProgrammed(Miv::Name name) const;
  /// The entry of that name, made when absent. A present entry with another image or select
  /// value is refused with NameInUseException naming the first that differs (image first);
  /// nothing changes then.
  Miv::ValidPtr<FpgaToBeProgrammed> fpgaToBeProgrammedIs(Miv::Name name, Miv::String8 image, U8 fpgaSel);
  /// Makes and inserts an entry; refuses a name that is present. Used by fpgaToBeProgrammedIs.
  Miv::Ptr<FpgaToBeProgrammed> newFpgaToBeProgrammed(Miv::Name name, Miv::String8 image, U8 fpgaSel);
  Miv::Ptr<FpgaToBeProgrammed> fpgaToBeProgrammedDel(Miv::Name name);
  /// Removes the entry the iterator stands on; the iterator is not advanced.
  Miv::Ptr<FpgaToBeProgrammed> fpgaToBeProgrammedDel(FpgaToBeProgrammedMap::Iterator& it);
  void fpgaToBeProgrammedDelAll();
  /// Tells the reactors of the entry of that name, changing nothing.
  void fpgaToBeProgrammedNotify(Miv::Name name);
  FpgaToBeProgrammedMap const& fpgasToBeProgrammed() const noexcept { return fpgaToBeProgrammed_.map(); }

 private:
  Pattern::OwnedMap<FpgaToBeProgrammed, Miv::Name> fpgaToBeProgrammed_{MivAttr::fpgaToBeProgrammed,
                                                                       MivName::fpgaToBeProgrammed};

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
