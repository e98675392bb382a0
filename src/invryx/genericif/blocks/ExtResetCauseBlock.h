#pragma once
#include <invryx/entities/blocks/ExtResetCauseBlock.h>
#include <pattern/genericif/Engine.h>

namespace Inventory {

/// The generic interface of an external reset-cause block: its reasons, a value collection keyed by
/// cause id. The view reports each change of its notifying attributes; ids it does not own go to
/// the view of its base type, FpgaBlock.
class ExtResetCauseBlock::GenericIf_ : public Miv::GenericIfEntity {
 public:
  class GenericIf_Adapter_;

  /// A view of `entity` (null: of none); read-only when `isConst` is set.
  GenericIf_(Miv::Ptr<ExtResetCauseBlock> const& entity, bool isConst);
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
  void onReasons(unsigned char key);
  void onReasons();

  /// The type's generic-interface table.
  static Pattern::GenericIf::TypeTable const* mivTable();

 protected:
  Miv::Ptr<GenericIf_Adapter_> mivAdapter_;
};

/// The reactor of a ExtResetCauseBlock view on its entity: weak, at the tail of the entity's list.
class ExtResetCauseBlock::GenericIf_::GenericIf_Adapter_
    : public Pattern::GenericIf::Adapter<ExtResetCauseBlock::Notifiee, ExtResetCauseBlock::GenericIf_> {
 public:
  using Adapter::Adapter;
  static Miv::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Miv::Ptr<ExtResetCauseBlock> const& entity,
                                                           ExtResetCauseBlock::GenericIf_* genericIf);
  ~GenericIf_Adapter_() override;
  void onReasons(unsigned char key) override;
  void onReasons() override;
  Pattern::GenericIf::Pending<unsigned char> reasonsPending;
};

}  // namespace Inventory
