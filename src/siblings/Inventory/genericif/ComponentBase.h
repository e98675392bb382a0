/*
 * Declares the ComponentBase view and the adapter that listens to the entity for it. The view
 * answers generic reads and writes through its attribute methods, while the adapter overrides the
 * entity's change handlers and passes them on to the view's handlers of the same names. Each side
 * refers to the other: the view holds the adapter in mivAdapter_, and the adapter is created with
 * a pointer to the view.
 */
#pragma once
#include <siblings/Inventory/ComponentBase.h>
#include <pattern/genericif/Engine.h>

namespace Inventory {

/// The generic interface of a hardware component: its texts, requirement and height, read and
/// written by number or name, each change reported. The base of the views of the component types.
class ComponentBase::GenericIf_ : public Miv::GenericIfEntity {
 public:
  // Declared ahead because mivAdapter_ below needs the name, while the full definition needs the
  // view to be declared first.
  class GenericIf_Adapter_;

  GenericIf_(Miv::Ptr<ComponentBase> const& entity, bool isConst);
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

  void onDescription();
  void onModelName();
  void onVendorType();
  void onHardwareRev();
  void onFirmwareRev();
  void onSerialNum();
  void onMfgName();
  void onMfgDate();
  void onApi();
  void onRequirement();
  void onUNum();

  // Static, so that a derived type's table can name it as its base without having a view;
  // PciComponent passes its address.
  static Pattern::GenericIf::TypeTable const* mivTable();

 protected:
  // Protected because the PciComponent view works on this adapter as well as its own. That view
  // has a member of the same name, so it must write ComponentBase::GenericIf_::mivAdapter_ to
  // reach this one.
  Miv::Ptr<GenericIf_Adapter_> mivAdapter_;
};

class ComponentBase::GenericIf_::GenericIf_Adapter_ : public Pattern::GenericIf::Adapter<ComponentBase::Notifiee, ComponentBase::GenericIf_> {
 public:
  using Adapter::Adapter;
  static Miv::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Miv::Ptr<ComponentBase> const& entity, ComponentBase::GenericIf_* genericIf);
  ~GenericIf_Adapter_() override;
  // These names must match the view's handlers, since each override forwards to its namesake
  // there.
  void onDescription() override;
  void onModelName() override;
  void onVendorType() override;
  void onHardwareRev() override;
  void onFirmwareRev() override;
  void onSerialNum() override;
  void onMfgName() override;
  void onMfgDate() override;
  void onApi() override;
  void onRequirement() override;
  void onUNum() override;
};

}  // namespace Inventory
