#pragma once
#include <invryx/entities/blocks/RyxTempSensor.h>
#include <pattern/attrlog/Engine.h>
#include <siblings/Inventory/attrlog/TempSensor.h>

namespace Inventory {

/// The stream adapter of the controller's temperature sensor: its register offset, after what its base sends.
class RyxTempSensor::MivNboAttrLogSa : public TempSensor::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxTempSensor> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<RyxTempSensor> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onRegOffset();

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

class RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<RyxTempSensor::Notifiee, RyxTempSensor::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<RyxTempSensor> const& entity,
                                                                     Miv::Ptr<RyxTempSensor::MivNboAttrLogSa> const& sa);
  // Forwarders to the stream adapter's hooks.
  void onLocalId() override;
  void onDescription() override;
  void onGroupName() override;
  void onOverheatThreshold() override;
  void onCriticalThreshold() override;
  void onTargetTemperature() override;
  void onUltimateGainFrontToBack() override;
  void onUltimateGainBackToFront() override;
  void onUltimatePeriodFrontToBack() override;
  void onUltimatePeriodBackToFront() override;
  void onHystTemp() override;
  void onPosition() override;
  void onOffset() override;
  void onTruThermEnable() override;
  void onAlertDisabled() override;
  void onIgnoreForBoardInitialization() override;
  void onRegOffset() override;
};

class RyxTempSensor::MivNboAttrLogSa::FlowOut : public TempSensor::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivIsRegOffsetDirtyIs(bool dirty);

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
