/*
 * Declares a stream-adapter level that adds a table and a reactor adapter to the MAX24305 block's
 * level but no attribute of its own. With no change hooks there is no record class either, so the
 * flow-out record is whatever the base level provides. The overrides still exist at this level,
 * each tied to this type rather than to its base.
 */
#pragma once
#include <invryx/attrlog/blocks/Max24305Block.h>
#include <invryx/entities/blocks/Max24305StatusBlock.h>
#include <pattern/attrlog/Engine.h>

namespace Inventory {

/// The stream adapter of a MAX24305 status block: it sends nothing of its own.
class Max24305StatusBlock::MivNboAttrLogSa : public Max24305Block::MivNboAttrLogSa {
 public:
  // Named ahead of its definition because mivAdapter_ below needs the type, while the definition
  // needs this class as a template argument.
  class MivNboAttrLogSaAdapter_;

  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Max24305StatusBlock> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  ~MivNboAttrLogSa() override;

  // Carries no override, unlike the methods after it: a smart-pointer return type cannot be
  // covariant, so a typed notifier can only hide one from a base class.
  Miv::Ptr<Max24305StatusBlock> notifier() const;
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
  // Owns this level's reactor adapter. The base level keeps its own in a separate member, so a
  // derived object holds one for each level.
  Miv::Ptr<MivNboAttrLogSaAdapter_> mivAdapter_;
};

class Max24305StatusBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<Max24305StatusBlock::Notifiee, Max24305StatusBlock::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<Max24305StatusBlock> const& entity,
                                                                     Miv::Ptr<Max24305StatusBlock::MivNboAttrLogSa> const& sa);
};

}  // namespace Inventory
