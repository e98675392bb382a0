#pragma once
#include <invryx/entities/fpga/UserFpga.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of a user FPGA: its five blocks (announced as children), its reset outputs, its poll interval and its PCIe-access output.
class UserFpga::MivNboAttrLogSa : public Miv::Entity::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<UserFpga> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<UserFpga> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onErrorBlock();
  virtual void onScratchBlock();
  virtual void onProgrammingBlock();
  virtual void onResetGpo(Miv::String8 key);
  virtual void onRevisionBlock();
  virtual void onStatusBlock();
  virtual void onPollInterval();
  virtual void onPcieAccessGpo();

  // Member serialisers and whole-collection passes.
  void mivHandleResetGpoSerializeSing(Miv::String8 key, Miv::Ptr<Inventory::SetClearGpo> const& member);
  bool mivHandleResetGpoSerializeColl();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> errorBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::UserFpgaError> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> errorBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpgaError> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> errorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaError const> const& child) const;
  Miv::Ptr<Inventory::UserFpgaError::MivNboAttrLogSa> errorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaError const> const& child);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> programmingBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::UserFpgaProgrammingBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> programmingBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpgaProgrammingBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> programmingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaProgrammingBlock const> const& child) const;
  Miv::Ptr<Inventory::UserFpgaProgrammingBlock::MivNboAttrLogSa> programmingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaProgrammingBlock const> const& child);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> revisionBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> revisionBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> revisionBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> revisionBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> statusBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::UserFpgaStatusBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> statusBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpgaStatusBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> statusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaStatusBlock const> const& child) const;
  Miv::Ptr<Inventory::UserFpgaStatusBlock::MivNboAttrLogSa> statusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpgaStatusBlock const> const& child);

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

class UserFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<UserFpga::Notifiee, UserFpga::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<UserFpga> const& entity,
                                                                     Miv::Ptr<UserFpga::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using UserFpga::NotifieeConst::onResetGpo;
  // Forwarders to the stream adapter's hooks.
  void onErrorBlock() override;
  void onScratchBlock() override;
  void onProgrammingBlock() override;
  void onResetGpo(Miv::String8 key) override;
  void onRevisionBlock() override;
  void onStatusBlock() override;
  void onPollInterval() override;
  void onPcieAccessGpo() override;
};

class UserFpga::MivNboAttrLogSa::FlowOut : public Miv::NboAttrLog::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet0 {
   public:
    explicit MivDirtyBitSet0(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivIsErrorBlockDirtyIs(bool dirty);
    void mivIsScratchBlockDirtyIs(bool dirty);
    void mivIsProgrammingBlockDirtyIs(bool dirty);
    void mivResetGpoHasSyncedIs(bool synced);
    void mivIsRevisionBlockDirtyIs(bool dirty);
    void mivIsStatusBlockDirtyIs(bool dirty);
    void mivIsPollIntervalDirtyIs(bool dirty);
    void mivIsPcieAccessGpoDirtyIs(bool dirty);

   private:
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of resetGpo.
  using MivMivIsResetGpoDirty = Pattern::AttrLog::DirtyKey<Miv::String8>;
  using MivMivIsResetGpoDirtyMap = Pattern::AttrLog::KeySet<Miv::String8>::Map;

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet0 mivDirtyBitSet0() { return MivDirtyBitSet0(level_); }
  Miv::Ptr<MivMivIsResetGpoDirty> newMivIsResetGpoDirty(Miv::String8 key, bool flag);
  void mivIsResetGpoDirtyIs(Miv::String8 key, bool flag);
  bool mivIsResetGpoDirtyDel(Miv::String8 key);
  bool mivIsResetGpoDirtyDel(MivMivIsResetGpoDirtyMap::Iterator& it);
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
