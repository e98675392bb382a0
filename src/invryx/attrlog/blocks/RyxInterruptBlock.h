#pragma once
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of an interrupt block: its bits, announced as children.
class RyxInterruptBlock::MivNboAttrLogSa : public FpgaBlock::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxInterruptBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<RyxInterruptBlock> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onBit(U32 key);

  // Member serialisers and whole-collection passes.
  void mivHandleBitSerializeSing(U32 key, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& member);
  bool mivHandleBitSerializeColl();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> bitNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> bitNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxInterruptBlockBit> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> bitNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlockBit const> const& child) const;
  Miv::Ptr<Inventory::RyxInterruptBlockBit::MivNboAttrLogSa> bitNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlockBit const> const& child);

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

class RyxInterruptBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<RyxInterruptBlock::Notifiee, RyxInterruptBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<RyxInterruptBlock> const& entity,
                                                                     Miv::Ptr<RyxInterruptBlock::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using RyxInterruptBlock::NotifieeConst::onBit;
  // Forwarders to the stream adapter's hooks.
  void onBit(U32 key) override;
};

class RyxInterruptBlock::MivNboAttrLogSa::FlowOut : public FpgaBlock::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivBitHasSyncedIs(bool synced);

   private:
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of bit.
  using MivMivIsBitDirty = Pattern::AttrLog::DirtyKey<U32>;
  using MivMivIsBitDirtyMap = Pattern::AttrLog::KeySet<U32>::Map;

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet1 mivDirtyBitSet1() { return MivDirtyBitSet1(level_); }
  Miv::Ptr<MivMivIsBitDirty> newMivIsBitDirty(U32 key, bool flag);
  void mivIsBitDirtyIs(U32 key, bool flag);
  bool mivIsBitDirtyDel(U32 key);
  bool mivIsBitDirtyDel(MivMivIsBitDirtyMap::Iterator& it);
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
