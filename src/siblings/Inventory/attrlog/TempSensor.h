/*
 * Splits the streaming of a TempSensor into three cooperating parts. The reactor adapter hears the
 * entity's changes and forwards them to the stream adapter, whose hooks report them to the
 * attribute log. A FlowOut record, built for a given output, owns the Level that holds the pending
 * bits, and MivDirtyBitSet0 is only a named view of that Level. The stream adapter keeps its
 * reactor adapter through a Ptr, while the way back is a pointer that may turn out null.
 */
#pragma once
#include <pattern/attrlog/Engine.h>
#include <siblings/Inventory/TempSensor.h>

namespace Inventory {

/// The stream adapter of a temperature sensor: its ids, texts (sent in pieces), thresholds, control-loop parameters, position and flags (its sensor id travels in creation records).
class TempSensor::MivNboAttrLogSa : public Miv::Entity::MivNboAttrLogSa {
 public:
  // Only declared at this point: the adapter's base is a template over this very class, so its
  // definition has to follow.
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<TempSensor> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<TempSensor> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onLocalId();
  // Overriding a hook in a derived class does not redirect this level's adapter, which calls the
  // version of this class by its full name.
  virtual void onDescription();
  virtual void onGroupName();
  virtual void onOverheatThreshold();
  virtual void onCriticalThreshold();
  virtual void onTargetTemperature();
  virtual void onUltimateGainFrontToBack();
  virtual void onUltimateGainBackToFront();
  virtual void onUltimatePeriodFrontToBack();
  virtual void onUltimatePeriodBackToFront();
  virtual void onHystTemp();
  virtual void onPosition();
  virtual void onOffset();
  virtual void onTruThermEnable();
  virtual void onAlertDisabled();
  virtual void onIgnoreForBoardInitialization();

  // Returns this type's own record, which gives access to mivDirtyBitSet0() and mivLevel().
  Miv::Ptr<FlowOut> flowOut() const;
  // Keeps the general return type because C++ lets an override narrow plain pointers and
  // references, but not smart pointers.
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
  // As a member it is released before the base part of the stream adapter is destroyed.
  Miv::Ptr<MivNboAttrLogSaAdapter_> mivAdapter_;
};

class TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<TempSensor::Notifiee, TempSensor::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  // Takes both arguments as Ptr but passes the stream adapter on as a raw pointer to the inherited
  // constructor.
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<TempSensor> const& entity,
                                                                     Miv::Ptr<TempSensor::MivNboAttrLogSa> const& sa);
  // Forwarders to the stream adapter's hooks.
  void onLocalId() override;
  // These override the entity's Notifiee callbacks; override makes the compiler reject a hook
  // whose name or signature no longer matches.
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
};

class TempSensor::MivNboAttrLogSa::FlowOut : public Miv::NboAttrLog::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet0 {
   public:
    // Keeps a reference and no copy, so a bit set must not outlive the FlowOut record it came
    // from.
    explicit MivDirtyBitSet0(Pattern::AttrLog::Level& level) : level_(level) {}
    // Reads the Level at the moment of the call, so it also shows bits changed through another
    // view of the same record.
    U32 word() const noexcept { return level_.word(); }
    void mivIsLocalIdDirtyIs(bool dirty);
    void mivIsDescriptionDirtyIs(bool dirty);
    void mivIsGroupNameDirtyIs(bool dirty);
    void mivIsOverheatThresholdDirtyIs(bool dirty);
    void mivIsCriticalThresholdDirtyIs(bool dirty);
    void mivIsTargetTemperatureDirtyIs(bool dirty);
    void mivIsUltimateGainFrontToBackDirtyIs(bool dirty);
    void mivIsUltimateGainBackToFrontDirtyIs(bool dirty);
    void mivIsUltimatePeriodFrontToBackDirtyIs(bool dirty);
    void mivIsUltimatePeriodBackToFrontDirtyIs(bool dirty);
    void mivIsHystTempDirtyIs(bool dirty);
    void mivIsPositionDirtyIs(bool dirty);
    void mivIsOffsetDirtyIs(bool dirty);
    void mivIsTruThermEnableDirtyIs(bool dirty);
    void mivIsAlertDisabledDirtyIs(bool dirty);
    void mivIsIgnoreForBoardInitializationDirtyIs(bool dirty);

   private:
    Pattern::AttrLog::Level& level_;
  };

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  // Returns a fresh view by value; setting a bit on this temporary still changes the record, as
  // both share level_.
  MivDirtyBitSet0 mivDirtyBitSet0() { return MivDirtyBitSet0(level_); }
  // Gives direct write access to the same bits that the named setters change.
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  // The one place where this level's pending state is stored; each record has its own.
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
