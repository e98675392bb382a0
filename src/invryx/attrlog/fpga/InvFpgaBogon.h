#pragma once
#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of the FPGA-side holder of GPO blocks: both block collections, announced as children.
class InvFpgaBogon::MivNboAttrLogSa : public Miv::Entity::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<InvFpgaBogon> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<InvFpgaBogon> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onDummySetClearGpoBlock(Miv::Name key);
  virtual void onDummyRegisterGpoBlock(Miv::Name key);

  // Member serialisers and whole-collection passes.
  void mivHandleDummySetClearGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::SetClearGpoBlock> const& member);
  bool mivHandleDummySetClearGpoBlockSerializeColl();
  void mivHandleDummyRegisterGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RegisterGpoBlock> const& member);
  bool mivHandleDummyRegisterGpoBlockSerializeColl();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> dummySetClearGpoBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::SetClearGpoBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> dummySetClearGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::SetClearGpoBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> dummySetClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const& child) const;
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> dummySetClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const& child);
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> dummyRegisterGpoBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RegisterGpoBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> dummyRegisterGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RegisterGpoBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> dummyRegisterGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const& child) const;
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> dummyRegisterGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const& child);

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

class InvFpgaBogon::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<InvFpgaBogon::Notifiee, InvFpgaBogon::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<InvFpgaBogon> const& entity,
                                                                     Miv::Ptr<InvFpgaBogon::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using InvFpgaBogon::NotifieeConst::onDummySetClearGpoBlock;
  using InvFpgaBogon::NotifieeConst::onDummyRegisterGpoBlock;
  // Forwarders to the stream adapter's hooks.
  void onDummySetClearGpoBlock(Miv::Name key) override;
  void onDummyRegisterGpoBlock(Miv::Name key) override;
};

class InvFpgaBogon::MivNboAttrLogSa::FlowOut : public Miv::NboAttrLog::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet0 {
   public:
    explicit MivDirtyBitSet0(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivDummySetClearGpoBlockHasSyncedIs(bool synced);
    void mivDummyRegisterGpoBlockHasSyncedIs(bool synced);

   private:
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of dummySetClearGpoBlock.
  using MivMivIsDummySetClearGpoBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsDummySetClearGpoBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of dummyRegisterGpoBlock.
  using MivMivIsDummyRegisterGpoBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsDummyRegisterGpoBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet0 mivDirtyBitSet0() { return MivDirtyBitSet0(level_); }
  Miv::Ptr<MivMivIsDummySetClearGpoBlockDirty> newMivIsDummySetClearGpoBlockDirty(Miv::Name key, bool flag);
  void mivIsDummySetClearGpoBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsDummySetClearGpoBlockDirtyDel(Miv::Name key);
  bool mivIsDummySetClearGpoBlockDirtyDel(MivMivIsDummySetClearGpoBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsDummyRegisterGpoBlockDirty> newMivIsDummyRegisterGpoBlockDirty(Miv::Name key, bool flag);
  void mivIsDummyRegisterGpoBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsDummyRegisterGpoBlockDirtyDel(Miv::Name key);
  bool mivIsDummyRegisterGpoBlockDirtyDel(MivMivIsDummyRegisterGpoBlockDirtyMap::Iterator& it);
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
