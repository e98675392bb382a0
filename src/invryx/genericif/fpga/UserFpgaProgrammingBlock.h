#pragma once
#include <invryx/entities/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/genericif/fpga/FpgaBlock.h>

namespace Inventory {

/// The generic interface of the programming block of a user FPGA: two constants and the reference
/// `programmingDone`. The view reports each change of its notifying attributes; ids it does not own
/// go to its base class, FpgaBlock::GenericIf_.
class UserFpgaProgrammingBlock::GenericIf_ : public FpgaBlock::GenericIf_ {
 public:
  class GenericIf_Adapter_;

  /// A view of `entity` (null: of none); read-only when `isConst` is set.
  GenericIf_(Miv::Ptr<UserFpgaProgrammingBlock> const& entity, bool isConst);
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
  Miv::Ptr<Miv::GenericIf> clone() override;
  using Miv::GenericIf::clone;
  Miv::PtrInterface const* obj() const override;
  Miv::PtrInterface* obj() override;

  // Reports, at once or deferred: one per notifying attribute.
  void onProgrammingDone();

  /// The type's generic-interface table.
  static Pattern::GenericIf::TypeTable const* mivTable();

 protected:
  Miv::Ptr<GenericIf_Adapter_> mivAdapter_;
};

/// The reactor of a UserFpgaProgrammingBlock view on its entity: weak, at the tail of the entity's list.
class UserFpgaProgrammingBlock::GenericIf_::GenericIf_Adapter_
    : public Pattern::GenericIf::Adapter<UserFpgaProgrammingBlock::Notifiee, UserFpgaProgrammingBlock::GenericIf_> {
 public:
  using Adapter::Adapter;
  static Miv::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Miv::Ptr<UserFpgaProgrammingBlock> const& entity,
                                                           UserFpgaProgrammingBlock::GenericIf_* genericIf);
  ~GenericIf_Adapter_() override;
  void onProgrammingDone() override;
};

}  // namespace Inventory
