#pragma once
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of an FPGA-programming block: the FPGAs it programs, announced as children.
class RyxFpgaProgrammingBlock::MivNboAttrLogSa : public FpgaBlock::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxFpgaProgrammingBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<RyxFpgaProgrammingBlock> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onFpgaToBeProgrammed(Miv::Name key);

  // Member serialisers and whole-collection passes.
  void mivHandleFpgaToBeProgrammedSerializeSing(Miv::Name key, Miv::Ptr<Inventory::FpgaToBeProgrammed> const& member);
  bool mivHandleFpgaToBeProgrammedSerializeColl();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> fpgaToBeProgrammedNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaToBeProgrammed> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> fpgaToBeProgrammedNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaToBeProgrammed> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> fpgaToBeProgrammedNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaToBeProgrammed const> const& child) const;
  Miv::Ptr<Inventory::FpgaToBeProgrammed::MivNboAttrLogSa> fpgaToBeProgrammedNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaToBeProgrammed const> const& child);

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

class RyxFpgaProgrammingBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<RyxFpgaProgrammingBlock::Notifiee, RyxFpgaProgrammingBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<RyxFpgaProgrammingBlock> const& entity,
                                                                     Miv::Ptr<RyxFpgaProgrammingBlock::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using RyxFpgaProgrammingBlock::NotifieeConst::onFpgaToBeProgrammed;
  // Forwarders to the stream adapter's hooks.
  void onFpgaToBeProgrammed(Miv::Name key) override;
};

class RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut : public FpgaBlock::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivFpgaToBeProgrammedHasSyncedIs(bool synced);

   private:
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of fpgaToBeProgrammed.
  using MivMivIsFpgaToBeProgrammedDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsFpgaToBeProgrammedDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet1 mivDirtyBitSet1() { return MivDirtyBitSet1(level_); }
  Miv::Ptr<MivMivIsFpgaToBeProgrammedDirty> newMivIsFpgaToBeProgrammedDirty(Miv::Name key, bool flag);
  void mivIsFpgaToBeProgrammedDirtyIs(Miv::Name key, bool flag);
  bool mivIsFpgaToBeProgrammedDirtyDel(Miv::Name key);
  bool mivIsFpgaToBeProgrammedDirtyDel(MivMivIsFpgaToBeProgrammedDirtyMap::Iterator& it);
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
