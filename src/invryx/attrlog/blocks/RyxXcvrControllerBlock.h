#pragma once
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of a transceiver-controller block: its interrupt bit, reset output, programmable pins, controller (announced as a child) and port-logic output.
class RyxXcvrControllerBlock::MivNboAttrLogSa : public FpgaBlock::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxXcvrControllerBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<RyxXcvrControllerBlock> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onInterruptBit();
  virtual void onReset();
  virtual void onRyxProgrammableGpoPins(Miv::String8 key);
  virtual void onXcvrController();
  virtual void onPortLogicEnable();

  // Member serialisers and whole-collection passes.
  void mivHandleRyxProgrammableGpoPinsSerializeSing(Miv::String8 key, Miv::Ptr<Inventory::Gpo> const& member);
  bool mivHandleRyxProgrammableGpoPinsSerializeColl();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> xcvrControllerNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::XcvrController> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> xcvrControllerNboAttrLogAdapterDel(Miv::Ptr<Inventory::XcvrController> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> xcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::XcvrController const> const& child) const;
  Miv::Ptr<Inventory::XcvrController::MivNboAttrLogSa> xcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::XcvrController const> const& child);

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

class RyxXcvrControllerBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<RyxXcvrControllerBlock::Notifiee, RyxXcvrControllerBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<RyxXcvrControllerBlock> const& entity,
                                                                     Miv::Ptr<RyxXcvrControllerBlock::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using RyxXcvrControllerBlock::NotifieeConst::onRyxProgrammableGpoPins;
  // Forwarders to the stream adapter's hooks.
  void onInterruptBit() override;
  void onReset() override;
  void onRyxProgrammableGpoPins(Miv::String8 key) override;
  void onXcvrController() override;
  void onPortLogicEnable() override;
};

class RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut : public FpgaBlock::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivIsInterruptBitDirtyIs(bool dirty);
    void mivIsResetDirtyIs(bool dirty);
    void mivRyxProgrammableGpoPinsHasSyncedIs(bool synced);
    void mivIsXcvrControllerDirtyIs(bool dirty);
    void mivIsPortLogicEnableDirtyIs(bool dirty);

   private:
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of ryxProgrammableGpoPins.
  using MivMivIsRyxProgrammableGpoPinsDirty = Pattern::AttrLog::DirtyKey<Miv::String8>;
  using MivMivIsRyxProgrammableGpoPinsDirtyMap = Pattern::AttrLog::KeySet<Miv::String8>::Map;

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet1 mivDirtyBitSet1() { return MivDirtyBitSet1(level_); }
  Miv::Ptr<MivMivIsRyxProgrammableGpoPinsDirty> newMivIsRyxProgrammableGpoPinsDirty(Miv::String8 key, bool flag);
  void mivIsRyxProgrammableGpoPinsDirtyIs(Miv::String8 key, bool flag);
  bool mivIsRyxProgrammableGpoPinsDirtyDel(Miv::String8 key);
  bool mivIsRyxProgrammableGpoPinsDirtyDel(MivMivIsRyxProgrammableGpoPinsDirtyMap::Iterator& it);
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
