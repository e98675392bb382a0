#pragma once
#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/genericif/fpga/FpgaBlock.h>

namespace Inventory {

/// The generic interface of a block of set/clear outputs: its bits, keyed by bit position, looked
/// up, counted, created, removed and iterated by number; each member change reported with its key.
class SetClearGpoBlock::GenericIf_ : public FpgaBlock::GenericIf_ {
 public:
  class GenericIf_Adapter_;

  GenericIf_(Miv::Ptr<SetClearGpoBlock> const& entity, bool isConst);
  ~GenericIf_() override;

  void hasNotificationActiveIs(bool active) override;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void handleNotification(Miv::ActivityConfig* config) override;
  Miv::MivType const* type() const override;
  void* voidPtrIs(Miv::Ptr<Miv::MivType const> const& type) const override;
  Miv::String8 attributeString(Miv::AttributeId id) const override;
  Miv::AttributeId attributeId(Miv::String8 name) const override;
  Miv::Ptr<Miv::GenericIf> attributeOp(AttributeOp const& op, Miv::Ptr<Miv::GenericIf const> const& index,
                                       Miv::Ptr<Miv::GenericIf> const& value) override;
  void mivDoZombieReactors(bool zombie) override;
  AttributeIteratorConst attributeIteratorConst(Miv::AttributeId id) const override;
  AttributeIteratorConst attributeIteratorKeyConst(Miv::AttributeId id, Miv::Ptr<Miv::GenericIf const> const& key) const override;
  Miv::Ptr<Miv::GenericIf> attributeIterator_iterObj(AttributeIteratorConst const& it) override;
  Miv::Ptr<Miv::GenericIf const> attributeIterator_iterObj(AttributeIteratorConst const& it) const override;
  IterResult attributeIterator_iterInc(AttributeIteratorConst const& it) const override;
  Miv::Ptr<Miv::GenericIf const> attributeIterator_iterKey(AttributeIteratorConst const& it) const override;
  IterResult attributeIterator_iterClone(AttributeIteratorConst const& it) const override;
  bool attributeIterator_nonNull(AttributeIteratorConst const& it) const override;
  IterResult attributeIterator_iterDel(AttributeIteratorConst const& it) const override;
  Miv::Ptr<Miv::GenericIf> clone() override;
  using Miv::GenericIf::clone;
  Miv::PtrInterface const* obj() const override;
  Miv::PtrInterface* obj() override;

  // Reports: a member of bit (386), at once or deferred; the collection as a whole.
  void onBit(U32 bitpos);
  void onBit();

  static Pattern::GenericIf::TypeTable const* mivTable();

 protected:
  /// The own adapter: the one registered with the entity (the base part's stays out of its list).
  Miv::Ptr<GenericIf_Adapter_> mivAdapter_;
};

class SetClearGpoBlock::GenericIf_::GenericIf_Adapter_
    : public Pattern::GenericIf::Adapter<SetClearGpoBlock::Notifiee, SetClearGpoBlock::GenericIf_> {
 public:
  using Adapter::Adapter;
  static Miv::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Miv::Ptr<SetClearGpoBlock> const& entity,
                                                           SetClearGpoBlock::GenericIf_* genericIf);
  ~GenericIf_Adapter_() override;

  void onBit(U32 bitpos) override;
  void onBit() override;

  /// bit's report state: the last member's key, the deferred member reports.
  Pattern::GenericIf::Pending<U32> bitPending;
};

}  // namespace Inventory
