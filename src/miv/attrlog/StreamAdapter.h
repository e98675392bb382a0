#pragma once
// Stream adapters: what every entity type's attribute-log adapter shares.
//
// A stream adapter mirrors one entity on one output. It keeps the entity as its notifier (held
// by a reference unless it is weak) but is never linked into the entity's reactor list: its
// reactor adapter (X::MivNboAttrLogSa::MivNboAttrLogSaAdapter_, of the model) is, at the head,
// and forwards each change to the adapter's hook. The runtime keeps here the flags word, the
// output and its demultiplexer, the entity id, the sync mode, the message channel and the
// flow-out record, and the steps that every type's hooks call: the gate's tests, the drain's
// budget, transaction markers, the inbound anchors.
//
// Ownership: the connection's demultiplexer holds every adapter that has an entity id on it; the
// adapter holds its output and (unless weak) its entity; the entity's list links the reactor
// adapter without holding it. An adapter whose entity leaves the mounted tree before it had an
// id is remounted on no output, which withdraws it, and its children's adapters in turn; one
// with an id keeps it (mivEntityLeft).
#include <memory>
#include <vector>

#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/EntityId.h>
#include <miv/attrlog/Flow.h>
#include <miv/entity/Entity.h>
#include <miv/types/MivAttr.h>

namespace Miv {

namespace MsgChannel {

enum class Mode : U32 { none = 0, applied = 1, synced = 3 };

class Constrainer {
 public:
  /// One entry of a message channel: the adapters of a connection share it; the inbound side
  /// reports what it applied (1 after a value, member or child; 3 after a sync-mode change).
  class MivEntry : public PtrInterface {
   public:
    Mode mode() const noexcept { return mode_; }
    virtual void modeIs(Mode m) { mode_ = m; }

   private:
    Mode mode_ = Mode::none;
  };
};

/// While it lives, the child being made under `parent` is received with entity id `id`.
class DeserializingEidAnchor {
 public:
  DeserializingEidAnchor(EntityId const& id, Entity* parent) noexcept;
  ~DeserializingEidAnchor();
  DeserializingEidAnchor(DeserializingEidAnchor const&) = delete;
  DeserializingEidAnchor& operator=(DeserializingEidAnchor const&) = delete;
  /// The id the innermost anchor of this thread names for a child of `parent`, or null.
  static EntityId current(Entity const* parent) noexcept;

 private:
  EntityId id_;
  Entity* parent_;
  DeserializingEidAnchor const* outer_;
};

}  // namespace MsgChannel

class StreamAdapter : public Entity::NotifieeConst {
 public:
  using Miv_BitSet = PtrInterface::NotifieeConst::Miv_BitSet;
  using DeserializationOptions = U32;
  /// The mount's sync mode; any 32-bit value is kept as received.
  enum SyncMode : U32 { syncNone = 0, syncLive = 1, syncFirstPass = 2 };
  static SyncMode SyncModeInstance(U32 v) noexcept { return static_cast<SyncMode>(v); }
  /// Transaction marker types; any other number is kept as received and acts as none of them.
  enum AttrTransactionType : U32 { transactionBegin = 0, transactionAbort = 1, transactionEnd = 2 };

  /// Bits of the flags word.
  struct Flag {
    static constexpr Miv_BitSet readOnlyCheck = 0x4;      ///< a send needs the mount to be writable
    static constexpr Miv_BitSet readOnlyProxy = 0x8;      ///< the peer may not write
    static constexpr Miv_BitSet applyingReceivedChange = 0x10;  ///< the echo mark
    static constexpr Miv_BitSet transactionMark = 0x20;   ///< a child marked by a begin
    static constexpr Miv_BitSet weak = 0x40;              ///< holds its entity without a reference
    static constexpr Miv_BitSet muted = 0x100;            ///< sends nothing
    static constexpr Miv_BitSet childOfAttrLog = 0x400;   ///< made for a child of a mounted entity
    static constexpr Miv_BitSet inSyncModeChange = 0x2000;  ///< hooks return at once
    static constexpr Miv_BitSet runtimeDecides = 0x100000;  ///< the send-or-defer choice by bits
    static constexpr Miv_BitSet handlingScheduledFlowOut = 0x400000;  ///< the drain is running
    static constexpr Miv_BitSet noCreationRecord = 0x2000000;  ///< a reused child is not announced again
    static constexpr Miv_BitSet enabled = 0x4000000;      ///< must be set for any send
    static constexpr Miv_BitSet deferAnyway = 0x8000000;  ///< with runtimeDecides: defer
  };
  /// The bits that describe a mount (as opposed to the transient state of one adapter).
  static constexpr Miv_BitSet notificationBitMask() noexcept {
    return ~(Flag::applyingReceivedChange | Flag::transactionMark | Flag::inSyncModeChange |
             Flag::handlingScheduledFlowOut);
  }
  /// Every bit but those a child never inherits (0x3c30).
  static constexpr Miv_BitSet inheritedFlagsMask() noexcept { return ~Miv_BitSet(0x3c30); }

  StreamAdapter(Miv_BitSet bits, U32 word, Ptr<NboAttrLog::Out> const& out, PtrInterface* channel);
  ~StreamAdapter() override;

  bool isStreamAdapter() const override { return true; }
  String8 name() const override;

  // Flags.
  Miv_BitSet flags() const noexcept { return miv_bitSet(); }
  bool flag(Miv_BitSet f) const noexcept { return (miv_bitSet() & f) != 0; }
  void flagsSet(Miv_BitSet f) noexcept { miv_bitSetIs(miv_bitSet() | f); }
  void flagsClear(Miv_BitSet f) noexcept { miv_bitSetIs(miv_bitSet() & ~f); }
  /// Inside notificationBitMask() the word takes `bits`, outside it keeps its own.
  void notificationFlagsIs(Miv_BitSet bits) noexcept;

  /// Sets flag bits for the life of the guard and puts back what they were.
  class FlagGuard {
   public:
    FlagGuard(StreamAdapter& sa, Miv_BitSet bits, bool set) noexcept;
    ~FlagGuard();
    FlagGuard(FlagGuard const&) = delete;
    FlagGuard& operator=(FlagGuard const&) = delete;

   private:
    Ptr<StreamAdapter> sa_;
    Miv_BitSet bits_;
    Miv_BitSet before_;
  };

  // The mount.
  Ptr<NboAttrLog::Out> const& nboAttrLogOut() const noexcept { return out_; }
  Ptr<NboAttrLog::Demuxer> streamDemuxer() const noexcept { return demuxer_; }
  virtual void streamDemuxerIs(NboAttrLog::Demuxer* d) noexcept { demuxer_ = d; }
  PtrInterface* msgChannel() const noexcept { return channel_; }
  virtual void msgChannelIs(MsgChannel::Constrainer::MivEntry* c) noexcept { channel_ = c; }
  MsgChannel::Constrainer::MivEntry* constrainerEntry() const noexcept;
  U32 word() const noexcept { return word_; }
  SyncMode syncMode() const noexcept { return syncMode_; }
  virtual void syncModeIs(SyncMode mode) { syncMode_ = mode; }
  /// The entity served, uncounted; null once it is gone.
  virtual Entity* mivNotifierEntity();
  virtual Entity const* mivNotifierEntity() const;
  Ptr<Entity> mivEntity() const;
  /// Makes `e` the notifier, as notifierIs does once it has cast its argument to an entity.
  void mivNotifierEntityIs(Entity const* e) { mivNotifierIs(e); }

  /// Notification is active (bit 29 of the count word; a reactor starts with it set).
  bool hasNotificationActive() const noexcept { return mivNotificationActive(); }
  virtual void hasNotificationActiveIs(bool active) { mivNotificationActiveIs(active); }
  /// Marks (or unmarks) the adapter for deletion, a zombie (bit 31 of the count word).
  virtual void mivDoZombieReactors(bool mark) { mivMarkedForDeletionIs(mark); }
  bool mivZombie() const noexcept { return mivMarkedForDeletion(); }

  // Entity ids.
  EntityId entityId() const noexcept { return id_; }
  EntityId realEntityId() const noexcept { return id_; }
  bool entityIdInitialized() const noexcept { return !id_.isNull(); }
  /// The id was given by the peer (both ends use it).
  bool hasUnifiedEntityId() const noexcept { return unified_; }
  virtual void entityIdIs(EntityId const& id) noexcept { id_ = id; }
  /// Takes `id` and registers under it with `demuxer` (the peer chose it when `unified`). An id
  /// bound to another live adapter is refused (AttrLogEntityException); the adapter's own old id
  /// is withdrawn.
  void doEntityIdIs(EntityId const& id, Ptr<NboAttrLog::Demuxer> const& demuxer, bool unified);
  /// Gives the adapter a new id of this side's own and registers it (nothing when it has one).
  virtual void doAssignEntityId();

  // Outbound.
  Ptr<NboAttrLog::FlowOut> const& flowOut() const noexcept { return flowOut_; }
  /// Makes the adapter's flow-out record; the runtime installs it. Each type makes its own.
  virtual Ptr<NboAttrLog::FlowOut> flowOutIs(Ptr<NboAttrLog::Out> const& out, ConnectDesc const& desc, bool flag,
                                             AttributeId start);
  void mivFlowOutIs(Ptr<NboAttrLog::FlowOut> const& record) noexcept;
  /// The record is done: freed with its resumption state.
  void mivFlowOutDone();
  /// Sends what is pending from `resume` on; the id to resume from, 0 when nothing is left.
  /// The runtime's own part sends nothing.
  virtual AttributeId handleAttrFlowOut(AttributeId resume);
  /// True while the drain may go on (the output has room).
  bool continueFlowOut() const;
  /// Frees the resumption state (the bookmark) a record holds for this adapter.
  virtual void freeResyncState(Ptr<NboAttrLog::FlowOut> const& record);
  /// Called once a new adapter is made for an entity that this side announces: gives it an id
  /// and a record that holds everything (start 0), so that the drain sends the entity whole.
  virtual void mivOnInit();
  /// Announces every child (the runtime calls it for a first full announcement).
  virtual void mivInstantiateSerialize() {}
  /// Writes the orphan record that announces the entity without its parent.
  virtual void doSerializeOrphan() {}
  /// Replays the change notification of `id` (with its key for a collection).
  virtual void doNotification(AttributeId, void*) {}
  /// Moves the adapter to `out`; with null, withdraws it from its output (the types detach their
  /// children's adapters too).
  virtual void doRemountSelf(Ptr<NboAttrLog::Out> const& out);
  /// After a child was announced: the child keeps its parent's read-only bits.
  void doFixChildFlags(Ptr<StreamAdapter> const& child) const noexcept;
  /// Puts the adapter's drain first in turn.
  void doThis();
  /// Raises ReadOnlyException for a local change to `attr` that meets a read-only mount. The text
  /// names the attribute, "read-only attribute LedBlock.capability"; a null descriptor (the
  /// attribute was never declared) still raises, with "read-only attribute".
  [[noreturn]] static void doThrowReadOnly(Ptr<MivAttr const> const& attr);

  // Inbound.
  /// Applies one received message of attribute `aid`; the runtime's part handles what no type
  /// does: the sync mode, and refuses every other id.
  virtual void handleAttrDeserialization(AttributeId aid, DeserializationOptions options, U32 value,
                                         Ptr<NboAttrLog::In> const& in);
  /// A received transaction marker; the runtime's part closes the flow-in record's transaction.
  virtual void handleAttrTransaction(AttributeId aid, AttrTransactionType type, U32 value);
  void doBaseMivNboAttrLogSaMsg(AttributeId aid, DeserializationOptions options, U32 value,
                                Ptr<NboAttrLog::In> const& in);
  /// Whether the peer may write `aid` on a read-only mount: never.
  bool readOnlyRemoteOk(AttributeId) const noexcept { return false; }

  // The runtime's own bookkeeping.
  /// The entity left the mounted tree: its parent, `formerOwner`, was cleared.
  void mivEntityLeft(Entity const* formerOwner);
  /// The connection went: no output, no demultiplexer, no record.
  void mivConnectionGone() noexcept;
  bool mivTopMount() const noexcept { return top_; }
  void mivTopMountIs(bool t) noexcept { top_ = t; }
  /// The entity is served on its own, not as a mount: a reference names it and no mounted tree
  /// holds it (Out::topIs), or it left its tree (mivEntityLeft).
  bool mivReferenced() const noexcept { return referenced_; }
  void mivReferencedIs(bool r) noexcept { referenced_ = r; }
  /// A received begin marker of `aid` that no end has closed yet: only then does an end sweep.
  bool mivTransactionOpen(AttributeId aid) const noexcept;
  void mivTransactionOpenIs(AttributeId aid, bool open);
  /// A send of this adapter named `e`, which has no id on the output yet: if the drain parks the
  /// adapter for it, the adapter waits on `e` (Out::drain).
  void mivNamedWithoutId(Entity const& e) { namedWithoutId_.emplace_back(&e); }
  /// Parked by its output until an entity it names gets an id.
  bool mivParked() const noexcept { return out_ && waitingOn_ == out_.ptr(); }
  /// The number of the announcement whose pass last made this adapter's record whole: a child
  /// adapter that a top's pass reaches with another number starts its own pass afresh, so that
  /// a top announced again carries its whole tree again (Out::newPass).
  U32 mivPass() const noexcept { return pass_; }
  void mivPassIs(U32 pass) noexcept { pass_ = pass; }
  /// The peer does not bind the entity's id, nor those of the entities inside it: the message
  /// that announced it here (its orphan or creation record) was dropped as too large, or, for a
  /// child, went under an owner that the peer did not bind. It stays so when the entity leaves
  /// its tree, until the entity is announced again.
  bool mivAnnouncementLost() const noexcept { return announcementLost_; }
  void mivAnnouncementLostIs(bool lost) noexcept { announcementLost_ = lost; }

 private:
  Ptr<NboAttrLog::Out> out_;
  /// Counted: an adapter that the demultiplexer does not hold (one without an id, or one withdrawn)
  /// may outlive its connection, and reaches the demultiplexer all the same.
  Ptr<NboAttrLog::Demuxer> demuxer_;
  Ptr<NboAttrLog::FlowOut> flowOut_;
  PtrInterface* channel_;
  U32 word_;
  EntityId id_;
  SyncMode syncMode_ = syncNone;
  bool unified_ = false;
  bool top_ = false;
  bool referenced_ = false;
  std::vector<AttributeId> openTransactions_;
  /// The output whose drain queue holds this adapter (null: none), kept by that output alone so
  /// that it finds the adapter there without a search.
  friend class NboAttrLog::Out;
  NboAttrLog::Out const* readyOn_ = nullptr;
  /// The output that parked this adapter (null: none), and its place among the parked.
  NboAttrLog::Out const* waitingOn_ = nullptr;
  std::size_t waitingAt_ = 0;
  /// The entities the sends since the drain last took the adapter up named without an id.
  std::vector<Ptr<Entity const>> namedWithoutId_;
  /// The watches a parked adapter waits on, each with the adapter's place among its waiters.
  std::vector<std::pair<Ptr<NboAttrLog::Out::Watch>, std::size_t>> watches_;
  U32 pass_ = 0;
  bool announcementLost_ = false;
};

/// The runtime's stream adapter of an entity: the base of every type's X::MivNboAttrLogSa.
class Entity::MivNboAttrLogSa : public StreamAdapter {
 public:
  using FlowOut = NboAttrLog::FlowOut;

  explicit MivNboAttrLogSa(Miv_BitSet bits = 0, U32 word = 1, Ptr<NboAttrLog::Out> const& out = nullptr,
                           PtrInterface* channel = nullptr);

  /// True while a received transaction of `aid` is open on this entity (between its begin and
  /// its end or abort): local changes of that attribute are not sent meanwhile.
  bool handlingFlowInFor(AttributeId aid) const;
  /// True when the mount may be written: always when it is not read-only, else when the
  /// connection was made writable.
  bool convertedToWritable(bool) const;
  /// True when attribute `aid` may be written now; `lacksBuffer` says the output has no room.
  virtual bool prepareImmediateTransmission(AttributeId aid, bool lacksBuffer);
  /// Writes one transaction marker for `aid` on the output.
  void sendTransactionMarker(AttributeId aid, AttrTransactionType type, U32 value);

  /// The entity's last reference is going: a referenced entity leaves its output, and the peer
  /// is told to let go of its copy.
  void onZeroReferences() override;
  using StreamAdapter::onNotificationException;  // the overload without an id stays in view
  void onNotificationException(AttributeId aid) override;
  /// The reactor adapter of this level of the adapter: the runtime's level has none.
  Entity::NotifieeConst* mivLevelAdapter() const noexcept { return nullptr; }
  /// How many exceptions this adapter's hooks raised while its entity notified (a count: the
  /// texts are not kept).
  U64 mivHookErrors() const noexcept { return hookErrors_; }

  /// Sets the echo mark for the life of the guard when armed (telIs), and clears it after.
  class IsActiveAnchor {
   public:
    IsActiveAnchor() = default;
    ~IsActiveAnchor();
    IsActiveAnchor(IsActiveAnchor const&) = delete;
    IsActiveAnchor& operator=(IsActiveAnchor const&) = delete;
    void telIs(MivNboAttrLogSa* sa) noexcept;

   private:
    Ptr<MivNboAttrLogSa> sa_;
  };

  /// Sets handlingScheduledFlowOut while a drain runs with a record, clears it while one runs
  /// without, and puts the bit back after.
  class HandlingScheduledFlowOutAnchor {
   public:
    HandlingScheduledFlowOutAnchor(MivNboAttrLogSa& sa, bool withRecord) noexcept
        : guard_(sa, Flag::handlingScheduledFlowOut, withRecord) {}

   private:
    FlagGuard guard_;
  };

 private:
  U64 hookErrors_ = 0;
};

}  // namespace Miv
