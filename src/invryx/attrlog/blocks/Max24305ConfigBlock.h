#pragma once
#include <invryx/attrlog/blocks/Max24305Block.h>
#include <invryx/entities/blocks/Max24305ConfigBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of a MAX24305 configuration block: whether SPI reset is supported.
class Max24305ConfigBlock::MivNboAttrLogSa : public Max24305Block::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Max24305ConfigBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<Max24305ConfigBlock> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onSpiResetSupported();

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

class Max24305ConfigBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<Max24305ConfigBlock::Notifiee, Max24305ConfigBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<Max24305ConfigBlock> const& entity,
                                                                     Miv::Ptr<Max24305ConfigBlock::MivNboAttrLogSa> const& sa);
  // Forwarders to the stream adapter's hooks.
  void onSpiResetSupported() override;
};

/// On the FPGA block's record, as the MAX24305 block has none of its own: 514 takes bit 0 of the second set.
class Max24305ConfigBlock::MivNboAttrLogSa::FlowOut : public FpgaBlock::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet1 {
   public:
    explicit MivDirtyBitSet1(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word() const noexcept { return level_.word(); }
    void mivIsSpiResetSupportedDirtyIs(bool dirty);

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
