#pragma once
// The demultiplexer of a connection's input: the stream adapters of the connection by entity
// id, the flow-in records, and the dispatch of each received message.
//
// The demultiplexer holds a reference to each adapter registered with it, one per entity id on
// the connection: an adapter lives as long as its entity's id there, which its entity keeps when
// it leaves its tree. An adapter leaves when its entity's release ends the id (this side's, when
// the entity it announced goes; the peer's -136), when it is remounted on no output (an entity
// that leaves its tree before it had an id), when the peer names its id for another entity, or
// when the connection goes (clear). A message for an id it does not hold is dropped and counted.
#include <unordered_map>
#include <utility>
#include <vector>

#include <miv/attrlog/Flow.h>
#include <miv/attrlog/IdTable.h>
#include <miv/attrlog/In.h>
#include <miv/attrlog/Out.h>

namespace Miv {

class Entity;
class MivType;

namespace NboAttrLog {

struct OrphanRecord;

class Demuxer : public PtrInterface {
 public:
  Demuxer(Out* out, In* in, Replica* replica);
  ~Demuxer() override;

  /// The adapter registered under `id`, or null.
  Ptr<StreamAdapter> reactor(EntityId id) const;
  /// Registers `sa` under `id`. An id bound to another live adapter is refused with
  /// AttrLogEntityException and nothing changes.
  void reactorIs(EntityId id, Ptr<StreamAdapter> const& sa);
  /// Withdraws the adapter registered under `id`; null when there is none.
  Ptr<StreamAdapter> reactorDel(EntityId id);
  std::size_t reactors() const noexcept { return adapters_.size(); }
  /// Hands each registered adapter to `f(StreamAdapter&)`; `f` registers and withdraws none.
  template <class F>
  void eachReactor(F const& f) const {
    adapters_.each(f);
  }

  /// Makes `sa`'s flow-out record through its flowOutIs, installs it and schedules its drain;
  /// an adapter that already has a record keeps it.
  void createFlowOut(Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool flag, AttributeId start);

  /// The flow-in record of `id`, or null; flowInIs makes it when there is none.
  Ptr<FlowIn> flowIn(EntityId id) const;
  bool hasFlowIns() const noexcept { return !flowIns_.empty(); }
  Ptr<FlowIn> flowInIs(EntityId id);
  /// Takes a received piece of text attribute `aid` of entity `id` (FlowIn::textPieceIs): the
  /// whole text once it is complete. A text of more than one piece waits in the entity's flow-in
  /// record, made for it and dropped again once nothing is in progress there.
  std::optional<String8> textPieceIs(EntityId id, AttributeId aid, TextPiece const& piece);

  /// Received enumeration numbers that named no value (applied as read).
  void unknownEnumsInc(U32 n) noexcept { unknownEnums_ += n; }
  U64 unknownEnums() const noexcept { return unknownEnums_; }
  /// Messages for an entity id that this side does not hold.
  U64 unknownEntityMessages() const noexcept { return unknownEntity_; }
  /// Callbacks that threw while received messages ran them and were taken as if they had
  /// returned (arrival callbacks: each top was taken all the same; reactors' exception handlers:
  /// delivery went on), and the last one's error.
  U64 callbackErrors() const noexcept { return callbackErrors_; }
  std::string const& lastCallbackError() const noexcept { return lastCallbackError_; }
  /// Counts the error of such a callback and names it the last.
  void callbackErrorIs(std::string error) {
    ++callbackErrors_;
    lastCallbackError_ = std::move(error);
  }

  /// Whether an existing child `e` must make way for the one received with `id`: when `e` is
  /// bound on this connection under another id, the peer made a new entity in its place. For a
  /// collection member (`collection` true) the answer "make way" is raised as
  /// NameInUseException, for a single child it is returned.
  bool checkEphemeralEntityDeletion(Entity* e, EntityId id, bool collection);

  /// 1 while the connection is receiving: collection adapters made on an inbound path begin or
  /// end their transactions then.
  U32 state() const noexcept { return 1; }

  Out* out() const noexcept { return out_; }
  In* in() const noexcept { return in_; }

  /// Applies the message the input holds (header read, position at the payload's first token).
  void receive(In& in);
  /// Drops every adapter; their entities stay as they are. The connection is closed from then on.
  void clear() noexcept;
  /// True once clear() ran: the connection closed. A callback that a received message runs may
  /// close it; the code that ran the callback asks this before it goes on, and applies nothing
  /// more of the message then.
  bool cleared() const noexcept { return cleared_; }

 private:
  /// The peer's entity with that id is gone: its copy lets go of its children, as the peer's entity
  /// did, and the connection lets go of the copy.
  void receiveReferencedGone(In& in, Ptr<StreamAdapter> sa);
  void receiveOrphan(In& in);
  /// The entity a top's orphan record (word 0) takes, or null for `fresh`: `holder`, the
  /// entity this connection binds to the record's id, else one the replica holds.
  Ptr<Entity> topFor(In& in, OrphanRecord const& r, Entity const& fresh, Ptr<Entity> const& holder);

  Out* out_;
  In* in_;
  /// Held: the demultiplexer tells the replica that it serves nothing any more when it clears,
  /// which its destructor does after the connection let go of the replica.
  Ptr<Replica> replica_;
  IdTable<StreamAdapter> adapters_;
  std::unordered_map<U64, Ptr<FlowIn>> flowIns_;
  U64 unknownEnums_ = 0;
  U64 unknownEntity_ = 0;
  U64 callbackErrors_ = 0;
  std::string lastCallbackError_;
  bool cleared_ = false;
};

/// Checks the frame of one received message (`length` bytes at `message`, which the input may
/// rewrite in place), reads its header and hands it to the input's demultiplexer.
void receiveMessage(In& in, U8* message, std::size_t length);

/// Every demultiplexer of the process, for the sync-mode walk over all of them.
class DemuxerManager {
 public:
  /// The demultiplexers alive now, each counted for the walk.
  std::vector<Ptr<Demuxer>> nboDemuxerIterator() const;
  void demuxerIs(Demuxer* d);
  void demuxerDel(Demuxer* d) noexcept;

 private:
  std::vector<Demuxer*> demuxers_;
};
DemuxerManager& globalNboAttrLogDemuxerManager();

}  // namespace NboAttrLog
}  // namespace Miv
