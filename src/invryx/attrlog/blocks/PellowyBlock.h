/*
 * Declares the Pellowy block's stream adapter as a thin level over the FPGA block's. It has its
 * own table and reactor adapter, so the engine can treat it like other blocks, yet it declares no
 * hooks, serialisers or flow-out record. A new logged attribute would need a hook here, a
 * forwarder in the reactor adapter and a pending bit in a record class, as the mode control block
 * has.
 */
#pragma once
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/entities/blocks/PellowyBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of a Pellowy block: it sends nothing of its own (its HAM stays in this process).
class PellowyBlock::MivNboAttrLogSa : public FpgaBlock::MivNboAttrLogSa {
 public:
  // Only declared at this point; the full definition has to follow the enclosing class, which it
  // uses as a template argument.
  class MivNboAttrLogSaAdapter_;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PellowyBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  Miv::Ptr<PellowyBlock> notifier() const;
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  void hasNotificationActiveIs(bool active) override;
  void mivDoZombieReactors(bool mark) override;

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
  // Filled in by the constructor and read back by mivLevelAdapter(), which a further derived level
  // would call to find this one.
  Miv::Ptr<MivNboAttrLogSaAdapter_> mivAdapter_;
};

class PellowyBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<PellowyBlock::Notifiee, PellowyBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  // Takes the stream adapter as an owning pointer but passes only the plain pointer on to the new
  // object.
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<PellowyBlock> const& entity,
                                                                     Miv::Ptr<PellowyBlock::MivNboAttrLogSa> const& sa);
};

}  // namespace Inventory
