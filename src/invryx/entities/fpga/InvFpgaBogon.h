#pragma once
#include <invryx/entities/fpga/RegisterGpoBlock.h>
#include <invryx/entities/fpga/SetClearGpoBlock.h>

#define INVRYX_INV_FPGA_BOGON_ATTRIBUTES(ROW)                                                                \
  ROW(258, Collection, dummySetClearGpoBlock, DummySetClearGpoBlock, Inventory::SetClearGpoBlock, Miv::Name) \
  ROW(259, Collection, dummyRegisterGpoBlock, DummyRegisterGpoBlock, Inventory::RegisterGpoBlock, Miv::Name)

namespace Inventory {

/// A holder of GPO blocks by name, outside any controller: two collections that give the
/// FPGA side's block types an owner of their own.
class InvFpgaBogon : public Miv::Entity {
 public:
  MIV_ENTITY(InvFpgaBogon);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, INVRYX_INV_FPGA_BOGON_ATTRIBUTES);
  using DummySetClearGpoBlockMap = Miv::HashMap<SetClearGpoBlock, Miv::Name, SetClearGpoBlock>;
  using DummyRegisterGpoBlockMap = Miv::HashMap<RegisterGpoBlock, Miv::Name, RegisterGpoBlock>;

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(InvFpgaBogon)
    virtual void onDummySetClearGpoBlock(Miv::Name /*name*/) {}
    virtual void onDummySetClearGpoBlockmivImmediate() {}
    virtual void onDummySetClearGpoBlock() {}
    virtual void onDummyRegisterGpoBlock(Miv::Name /*name*/) {}
    virtual void onDummyRegisterGpoBlockmivImmediate() {}
    virtual void onDummyRegisterGpoBlock() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit InvFpgaBogon(Miv::Name name);

  /// The set/clear block named `name`, or null.
  Miv::Ptr<SetClearGpoBlock> dummySetClearGpoBlock(Miv::Name const& name) const;
  /// The set/clear block named `name`, made when absent. Refuses (NameInUseException) a block
  /// of that name at another offset, and then changes nothing.
  Miv::ValidPtr<SetClearGpoBlock> dummySetClearGpoBlockIs(Miv::Name name, U32 offset);
  /// Makes and inserts a block; refuses a name that is present. Used by dummySetClearGpoBlockIs.
  Miv::Ptr<SetClearGpoBlock> newDummySetClearGpoBlock(Miv::Name name, U32 offset);
  Miv::Ptr<SetClearGpoBlock> dummySetClearGpoBlockDel(Miv::Name const& name);
  /// Removes the block the iterator stands on; the iterator is not advanced.
  Miv::Ptr<SetClearGpoBlock> dummySetClearGpoBlockDel(DummySetClearGpoBlockMap::Iterator& it);
  void dummySetClearGpoBlockDelAll();
  /// Tells the reactors of the block named `name`, changing nothing.
  void dummySetClearGpoBlockNotify(Miv::Name name);
  DummySetClearGpoBlockMap const& dummySetClearGpoBlocks() const noexcept { return dummySetClearGpoBlock_.map(); }

  /// The register block named `name`, or null.
  Miv::Ptr<RegisterGpoBlock> dummyRegisterGpoBlock(Miv::Name const& name) const;
  /// The register block named `name`, made when absent. Refuses (NameInUseException) a block
  /// of that name at another offset, and then changes nothing.
  Miv::ValidPtr<RegisterGpoBlock> dummyRegisterGpoBlockIs(Miv::Name name, U32 offset);
  /// Makes and inserts a block; refuses a name that is present. Used by dummyRegisterGpoBlockIs.
  Miv::Ptr<RegisterGpoBlock> newDummyRegisterGpoBlock(Miv::Name name, U32 offset);
  Miv::Ptr<RegisterGpoBlock> dummyRegisterGpoBlockDel(Miv::Name const& name);
  /// Removes the block the iterator stands on; the iterator is not advanced.
  Miv::Ptr<RegisterGpoBlock> dummyRegisterGpoBlockDel(DummyRegisterGpoBlockMap::Iterator& it);
  void dummyRegisterGpoBlockDelAll();
  /// Tells the reactors of the block named `name`, changing nothing.
  void dummyRegisterGpoBlockNotify(Miv::Name name);
  DummyRegisterGpoBlockMap const& dummyRegisterGpoBlocks() const noexcept { return dummyRegisterGpoBlock_.map(); }

 private:
  Pattern::OwnedMap<SetClearGpoBlock, Miv::Name> dummySetClearGpoBlock_{MivAttr::dummySetClearGpoBlock,
                                                                        MivName::dummySetClearGpoBlock};
  Pattern::OwnedMap<RegisterGpoBlock, Miv::Name> dummyRegisterGpoBlock_{MivAttr::dummyRegisterGpoBlock,
                                                                        MivName::dummyRegisterGpoBlock};
};

}  // namespace Inventory
