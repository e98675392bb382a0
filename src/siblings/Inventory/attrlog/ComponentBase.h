#pragma once
#include <pattern/attrlog/Engine.h>
#include <siblings/Inventory/ComponentBase.h>

namespace Inventory {

/// The stream adapter of a component: its descriptive texts, its requirement and its unit number.
class ComponentBase::MivNboAttrLogSa : public Miv::Entity::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<ComponentBase> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<ComponentBase> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onDescription();
  virtual void onModelName();
  virtual void onVendorType();
  virtual void onHardwareRev();
  virtual void onFirmwareRev();
  virtual void onSerialNum();
  virtual void onMfgName();
  virtual void onMfgDate();
  virtual void onApi();
  virtual void onRequirement();
  virtual void onUNum();

  Miv::Ptr<FlowOut> flowOut() const;
  Miv::Ptr<Miv::NboAttrLog::FlowOut> flowOutIs(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::ConnectDesc const& desc,
                                               bool flag, Miv::AttributeId start) override;
  Miv::AttributeId handleAttrFlowOut(Miv::AttributeId resume) override;
  void freeResyncState(Miv::Ptr<Miv::NboAttrLog::FlowOut> const& record) override;
  void doNotification(Miv::AttributeId id, void* key) override;
  void mivInstantiateSerialize() override;
  void doSerializeOrphan() override;
  void doRemountSelf(Miv::Ptr<Miv::NboAttrLog::Out> const& out) override;
  void handleAttrDeserialization(Miv::AttributeId aid, DeserializationOptions options, unsigned value,
                                 Miv::Ptr<Miv::NboAttrLog::In> const& in) override;
  void handleAttrTransaction(Miv::AttributeId aid, AttrTransactionType type, unsigned value) override;
  void syncModeIs(SyncMode mode) override;

  /// The type's attribute-log table.
  static Pattern::AttrLog::TypeLog const* mivLog();
  /// This level's reactor adapter (unlinked once a derived level stands in the list).
  Miv::Entity::NotifieeConst* mivLevelAdapter() const noexcept;

 private:
  Miv::Ptr<MivNboAttrLogSaAdapter_> mivAdapter_;
};

class ComponentBase::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<ComponentBase::Notifiee, ComponentBase::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<ComponentBase> const& entity,
                                                                     Miv::Ptr<ComponentBase::MivNboAttrLogSa> const& sa);
  // Forwarders to the stream adapter's hooks.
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

class ComponentBase::MivNboAttrLogSa::FlowOut : public Miv::NboAttrLog::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word(unsigned i = 0) const noexcept { return level_.word(i); }
    void mivIsDescriptionDirtyIs(bool dirty);
    void mivIsModelNameDirtyIs(bool dirty);
    void mivIsVendorTypeDirtyIs(bool dirty);
    void mivIsHardwareRevDirtyIs(bool dirty);
    void mivIsFirmwareRevDirtyIs(bool dirty);
    void mivIsSerialNumDirtyIs(bool dirty);
    void mivIsMfgNameDirtyIs(bool dirty);
    void mivIsMfgDateDirtyIs(bool dirty);
    void mivIsApiDirtyIs(bool dirty);
    void mivIsRequirementDirtyIs(bool dirty);
    void mivIsUNumDirtyIs(bool dirty);

   private:
    Pattern::AttrLog::Level& level_;
  };

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet1 mivDirtyBitSet1() { return MivDirtyBitSet1(level_); }
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
