#pragma once
#include <pattern/attrlog/Engine.h>
#include <siblings/Inventory/PciComponent.h>
#include <siblings/Inventory/attrlog/ComponentBase.h>

namespace Inventory {

/// The stream adapter of a PCI component: its address and ids, and its connection (announced as a child), after what its base sends.
class PciComponent::MivNboAttrLogSa : public ComponentBase::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PciComponent> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<PciComponent> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onAddress();
  virtual void onPciId();
  virtual void onConnection();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> connectionNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::PciConnection> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> connectionNboAttrLogAdapterDel(Miv::Ptr<Inventory::PciConnection> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> connectionNboAttrLogAdapter(Miv::Ptr<Inventory::PciConnection const> const& child) const;
  Miv::Ptr<Inventory::PciConnection::MivNboAttrLogSa> connectionNboAttrLogAdapter(Miv::Ptr<Inventory::PciConnection const> const& child);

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

class PciComponent::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<PciComponent::Notifiee, PciComponent::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<PciComponent> const& entity,
                                                                     Miv::Ptr<PciComponent::MivNboAttrLogSa> const& sa);
  // Forwarders to the stream adapter's hooks.
  // The inherited hooks, to the base level, whose own reactor adapter is unlinked.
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
  // Its own.
  void onAddress() override;
  void onPciId() override;
  void onConnection() override;
};

class PciComponent::MivNboAttrLogSa::FlowOut : public ComponentBase::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word(unsigned i = 0) const noexcept { return level_.word(i); }
    void mivIsAddressDirtyIs(bool dirty);
    void mivIsPciIdDirtyIs(bool dirty);
    void mivIsConnectionDirtyIs(bool dirty);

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
