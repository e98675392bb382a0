#pragma once
#include <invryx/entities/fpga/UserFpga.h>
#include <pattern/genericif/Engine.h>

namespace Inventory {

/// The generic interface of a user FPGA: five single children, the reference map `resetGpo`, a
/// value, a constant and a reference. The view reports each change of its notifying attributes; ids
/// it does not own go to the runtime's entity view.
class UserFpga::GenericIf_ : public Miv::GenericIfEntity {
 public:
  class GenericIf_Adapter_;

  /// A view of `entity` (null: of none); read-only when `isConst` is set.
  GenericIf_(Miv::Ptr<UserFpga> const& entity, bool isConst);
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
  AttributeIteratorConst attributeIteratorKeyConst(Miv::AttributeId id,
                                                   Miv::Ptr<Miv::GenericIf const> const& key) const override;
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

  // Reports, at once or deferred: one per notifying attribute; a keyed collection's by member and as a whole.
  void onErrorBlock();
  void onScratchBlock();
  void onProgrammingBlock();
  void onRevisionBlock();
  void onStatusBlock();
  void onPollInterval();
  void onPcieAccessGpo();
  void onResetGpo(Miv::String8 key);
  void onResetGpo();

  /// The type's generic-interface table.
  static Pattern::GenericIf::TypeTable const* mivTable();

 protected:
  Miv::Ptr<GenericIf_Adapter_> mivAdapter_;
};

/// The reactor of a UserFpga view on its entity: weak, at the tail of the entity's list.
class UserFpga::GenericIf_::GenericIf_Adapter_
    : public Pattern::GenericIf::Adapter<UserFpga::Notifiee, UserFpga::GenericIf_> {
 public:
  using Adapter::Adapter;
  static Miv::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Miv::Ptr<UserFpga> const& entity,
                                                           UserFpga::GenericIf_* genericIf);
  ~GenericIf_Adapter_() override;
  void onErrorBlock() override;
  void onScratchBlock() override;
  void onProgrammingBlock() override;
  void onRevisionBlock() override;
  void onStatusBlock() override;
  void onPollInterval() override;
  void onPcieAccessGpo() override;
  void onResetGpo(Miv::String8 key) override;
  void onResetGpo() override;
  Pattern::GenericIf::Pending<Miv::String8> resetGpoPending;
};

}  // namespace Inventory
