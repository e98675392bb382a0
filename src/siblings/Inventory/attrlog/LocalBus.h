#pragma once
#include <pattern/attrlog/Engine.h>
#include <siblings/Inventory/LocalBus.h>

namespace Inventory {

/// The stream adapter of a local bus: it sends nothing of its own (its name travels in creation records).
class LocalBus::MivNboAttrLogSa : public Miv::Entity::MivNboAttrLogSa {
 public:
  class MivNboAttrLogSaAdapter_;
  class FlowOut;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<LocalBus> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<LocalBus> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;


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

class LocalBus::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<LocalBus::Notifiee, LocalBus::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<LocalBus> const& entity,
                                                                     Miv::Ptr<LocalBus::MivNboAttrLogSa> const& sa);
};

class LocalBus::MivNboAttrLogSa::FlowOut : public Miv::NboAttrLog::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet0 {
   public:
    explicit MivDirtyBitSet0(Pattern::AttrLog::Level& level) : level_(level) {}
    U32 word(unsigned i = 0) const noexcept { return level_.word(i); }

   private:
    Pattern::AttrLog::Level& level_;
  };

  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  bool hasDirtyAttributes() const override;
  MivDirtyBitSet0 mivDirtyBitSet0() { return MivDirtyBitSet0(level_); }
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
