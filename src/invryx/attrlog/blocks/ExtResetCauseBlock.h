#pragma once
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/entities/blocks/ExtResetCauseBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of an external reset-cause block: its reasons, each sent whole (it carries its cause id), a removal as the cause id.
class ExtResetCauseBlock::MivNboAttrLogSa : public FpgaBlock::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<ExtResetCauseBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<ExtResetCauseBlock> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onReasons(unsigned char key);

  // Member serialisers and whole-collection passes.
  /// Sends `value` under `key` now, or its deletion when `deleted`, or records the key as pending
  /// (the drain then sends what the key holds at that time).
  void mivHandleReasonsSerializeSing(unsigned char key, ReloadCause::ExtResetReason const& value, bool deleted);
  bool mivHandleReasonsSerializeColl();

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

class ExtResetCauseBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<ExtResetCauseBlock::Notifiee, ExtResetCauseBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<ExtResetCauseBlock> const& entity,
                                                                     Miv::Ptr<ExtResetCauseBlock::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using ExtResetCauseBlock::NotifieeConst::onReasons;
  // Forwarders to the stream adapter's hooks.
  void onReasons(unsigned char key) override;
};

class ExtResetCauseBlock::MivNboAttrLogSa::FlowOut : public FpgaBlock::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivReasonsHasSyncedIs(bool synced);

   private:
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of reasons.
  using MivMivIsReasonsDirty = Pattern::AttrLog::DirtyKey<unsigned char>;
  using MivMivIsReasonsDirtyMap = Pattern::AttrLog::KeySet<unsigned char>::Map;

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet1 mivDirtyBitSet1() { return MivDirtyBitSet1(level_); }
  Miv::Ptr<MivMivIsReasonsDirty> newMivIsReasonsDirty(unsigned char key, bool flag);
  void mivIsReasonsDirtyIs(unsigned char key, bool flag);
  bool mivIsReasonsDirtyDel(unsigned char key);
  bool mivIsReasonsDirtyDel(MivMivIsReasonsDirtyMap::Iterator& it);
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
