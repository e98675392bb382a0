#pragma once
// The output of an attribute-log connection: messages written by the stream adapters, framed,
// held until the socket takes them, and the drain of deferred changes when room opens.
//
// A message is written as: nextHeaderIs(header), token 1, the payload, token 3. Token 3 closes
// the frame; until then the message is open, and a new header, a thrown writer or
// messageAbandon() drops what was written of it, so a retry starts from a clean stream. The
// output never blocks: hasSufficientBuffer() is false once `window` bytes are queued, and the
// adapters then record their changes as pending (a bit or a key in their flow-out record) and
// send what is current when the runtime drains them.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <miv/attrlog/Connection.h>
#include <miv/attrlog/EntityId.h>
#include <miv/attrlog/Wire.h>

namespace Miv {

class Connection::Out : public PtrInterface {
 public:
  /// The tokens around a message's payload.
  enum TransactToken : U8 { payloadBegin = Wire::Token::payloadBegin, payloadEnd = Wire::Token::payloadEnd };
};

namespace NboAttrLog {

class FlowOut;

class Out : public Connection::Out {
 public:
  class Watch;

  explicit Out(U32 maxMessageSize = Wire::defaultMaxMessageSize, U32 window = Wire::defaultWindow);
  ~Out() override;

  // Writing a message.

  /// Opens a message with `header`; an open message is dropped first.
  virtual void nextHeaderIs(MsgHeader const& header);
  /// Writes a token; payloadEnd closes the message and queues its frame. A message larger than
  /// maxMessageSize() is dropped whole instead: the writer goes on as if it had been sent, so
  /// that what follows it flows; it is counted (tooLarge()) and told to onTooLarge.
  virtual void tokenIs(TransactToken token);
  /// Appends bytes to the open message; InternalException when none is open.
  virtual void bytesIs(void const* bytes, std::size_t size);
  /// Opens payload section `section` (the orphan record's parts).
  virtual void currentPayloadSectionIs(U8 section);
  /// Drops what was written of the open message, if any.
  void messageAbandon() noexcept {
    if (open_ == npos) return;
    buffer_.truncate(open_);
    open_ = npos;
  }
  bool messageOpen() const noexcept { return open_ != npos; }

  // Room.

  /// True while fewer than window() bytes are queued: a message may be written now.
  virtual bool hasSufficientBuffer() const;
  U32 window() const noexcept { return window_; }
  void windowIs(U32 bytes) noexcept { window_ = bytes; }
  U32 maxMessageSize() const noexcept { return maxMessage_; }
  void maxMessageSizeIs(U32 bytes) noexcept { maxMessage_ = bytes; }
  /// Bytes of closed messages not yet taken by the socket.
  std::size_t queued() const noexcept { return closedEnd_ - taken_; }
  /// The queued bytes, for the socket to take.
  std::string_view queuedBytes() const noexcept { return {buffer_.data() + taken_, queued()}; }
  /// The socket took `n` of the queued bytes.
  void bytesTaken(std::size_t n) noexcept;
  /// Queues bytes outside any message (the greeting).
  void rawBytesIs(std::string_view bytes);
  U64 messages() const noexcept { return messages_; }
  /// Messages dropped as larger than maxMessageSize().
  U64 tooLarge() const noexcept { return tooLarge_; }
  using TooLarge = std::function<void(std::string const& error)>;
  /// Told of each message dropped as too large, with a text that names it.
  void onTooLargeIs(TooLarge told) { tooLargeTold_ = std::move(told); }
  /// Bytes the socket took since the output was made, the greeting included.
  U64 bytesSent() const noexcept { return sent_; }

  // The connection.

  /// The input of the same connection: where the peer's messages are read and applied.
  Ptr<In> reverseLog() const;
  void reverseLogIs(Ptr<In> const& in);
  String8 peerName() const { return peerName_; }
  void peerNameIs(String8 name) { peerName_ = std::move(name); }
  /// Whether the peer may change what this side holds (see ConnectionOptions::writable).
  bool writable() const noexcept { return writable_; }
  void writableIs(bool w) noexcept { writable_ = w; }
  /// This side mounted an entity on the connection: a read-only peer may then announce nothing.
  bool mounting() const noexcept { return mounting_; }
  void mountingIs(bool m) noexcept { mounting_ = m; }
  /// Which end of the connection this output writes from: the two give out different ids.
  enum class Side : U8 { connecting, accepting };
  void sideIs(Side side) noexcept;
  /// A new id for an entity this side announces: odd, 5, 9, 13, ... from the connecting side,
  /// 3, 7, 11, ... from the accepting side, so the two ends never give out the same id.
  EntityId newEntityId() noexcept;
  /// The connection went: nothing more is sent, no adapter is drained.
  void mivClear() noexcept;

  // The drain.

  /// Puts `sa` (which has a flow-out record) in the drain's queue, once; an adapter that waited
  /// for an entity id is ready again.
  void flowOutScheduledIs(StreamAdapter* sa);
  /// Takes `sa` out of the queues (it lost its record or its output).
  void flowOutScheduledDel(StreamAdapter* sa) noexcept;
  /// Lets the queued adapters send what they deferred, one call each in turn, while there is
  /// room. An adapter whose pass left something that waits for an entity id is parked: it waits
  /// for the entities its pass named without an id (StreamAdapter::mivNamedWithoutId), and
  /// for the owners between each and the adapter that is to announce it, and goes back to the
  /// queue at the first thing that happens to one of them: an id given or withdrawn here, its
  /// leaving its parent, its going (a Watch each). Nothing else takes it up again, so a wait
  /// costs nothing while the entities it names stay as they are.
  void drain();
  /// Entity `e` got an id on this output, or lost it: the adapters that wait on it go on.
  void entityIdChanged(Entity const* e);
  /// A hook of parked adapter `sa` sent at once what its pass had left pending: the pass is
  /// tried again (the rest may not wait any more).
  void pendingSent(StreamAdapter* sa);
  /// True when no adapter is queued (adapters that wait for an entity id do not count).
  bool drained() const noexcept { return ready_.empty(); }
  /// Adapters parked until an entity they name gets an id.
  std::size_t waiting() const noexcept { return waiting_.size(); }
  /// Whether the peer binds `e`'s id: the message that announced it, and those that announced
  /// each of its owners on this output, went whole (StreamAdapter::mivAnnouncementLost, which an
  /// entity that left its tree keeps).
  bool boundOnPeer(Entity const& e) const;

  // Top entities.

  /// Announces `entity` here without its parent: its adapter (made with `bits`), an id of this
  /// side's, the orphan record, sync mode 2, and its whole state for the drain; once all of it
  /// has gone, finishFirstPasses() switches it to live mode. A `referenced` entity is one that a
  /// reference names and no mounted tree holds: its adapter holds it without a reference, and
  /// the peer lets go of its copy when it goes (see docs/wire.md). An entity announced again (a
  /// referenced entity mounted later) keeps its adapter and id, and its pass starts afresh: the
  /// record it still had gives way to a whole one.
  Ptr<StreamAdapter> topIs(Entity& entity, U32 bits, bool referenced);
  /// A new pass number: a top announced again passes it to each child adapter its pass reaches,
  /// whose own pass then starts afresh too (StreamAdapter::mivPass).
  U32 newPass() noexcept { return ++passes_; }
  /// Live mode for each top entity whose first announcement has gone out: every whole-pass
  /// record of its tree (the top's own, and each one a child adapter got when the announcement's
  /// pass carried it; a child made after the pass began travels as a live change and counts for
  /// nothing) walked every attribute once with nothing put off, whatever else the output holds
  /// or waits for. One that lost a message as too large (the orphan record, or a message of an
  /// entity of its tree meanwhile), or that named an entity the peer does not bind
  /// (firstPassLostAt), never reached the peer whole: its announcement ends there, without live
  /// mode.
  void finishFirstPasses();
  /// Top entities whose first announcement is still going.
  std::size_t firstPasses() const noexcept { return firstPasses_.size(); }
  /// The first announcement going of the top of `e`'s tree, if any, did not reach the peer whole.
  void firstPassLostAt(Entity const* e);
  /// `record`, of adapter `sa`, holds everything pending (start 0): while the first announcement
  /// of the top of sa's tree is going, that announcement waits for the record's whole pass.
  void wholePassBegun(StreamAdapter const& sa, FlowOut& record) noexcept;
  /// The whole pass of `record` went out: the announcement it counted for waits for it no more.
  void wholePassEnded(FlowOut& record) noexcept;
  /// `record` goes, of adapter `sa` (its pass done or not: its adapter was withdrawn or left the
  /// output): what waited for it waits no more.
  void flowOutGone(FlowOut& record) noexcept;
  /// The referenced entity with id `id` is gone: its release (-136) goes once every message that
  /// ends the peer's last hold on the copy was written, at the end of a drain, without waiting for
  /// the queue or for room: nothing that waits in a record needs the id, as a record sends what is
  /// current and nothing current names an entity that went. The holds it waits for:
  /// - any reference that may still name the copy on the peer: each reference item pending when
  ///   the entity went (a reference's pending bit, a reference collection's pending key, in any
  ///   record) carries a stamp of the epoch at which it became pending (referencePended), and the
  ///   release, which takes the next epoch, waits until no item of an earlier stamp is pending.
  ///   One pended later cannot name it: the entity had no reference left;
  /// - the change that dropped its last reference, when that change was deferred (for room, or
  ///   put off for an entity id; changeHeard, changePutOff);
  /// - for an entity that left its owner (with id `leftFrom` here) keeping its id, the removal
  ///   that may still wait in the owner's record; for one whose owner went, the owner's release,
  ///   which lets go of it on the peer.
  /// The last two are held by the record: the release goes after the record's next walk that
  /// began at its first attribute, reached the last, and sent all that was pending when it began
  /// (it put nothing off for an id and left no key for room); a record that goes lets its releases
  /// go, unless it gives way to a new pass of its entity (topIs), whose record then holds them.
  /// Releases are written in the order their entities went, one that waits holding back every
  /// later one: an entity that went may have let go of a later one (its child, or the target of a
  /// reference it held), whose copy the peer's copy of it holds until its own release. A release
  /// of an entity that left an owner that went, or that a record let go of as its entity went,
  /// follows that entity's release, whichever went first.
  void referencedGoneIs(EntityId id, EntityId leftFrom = {}, Entity const* entity = nullptr);
  /// A reference item of `record` (a reference's pending bit, a reference collection's pending
  /// key; the engine keeps the stamp with the item while it stays pending) became pending: its
  /// stamp, the current epoch, counted until referenceWritten or until the record goes. 0 (no
  /// stamp) for a record of another output or one that went.
  U64 referencePended(FlowOut& record);
  /// The reference item of `record` stamped `stamp` was written: the releases it held may go.
  void referenceWritten(FlowOut& record, U64 stamp) noexcept;
  /// The oldest stamp of `record`'s pending reference items, 0 for none.
  static U64 oldestStamp(FlowOut const* record) noexcept;
  /// `record` is a whole pass of an adapter whose record before it held reference items as old as
  /// `stamp`: the pass sends what they were to send, so it holds `stamp` until its first walk that
  /// reached the last attribute without putting anything off (or until it goes).
  void stampCarriedIs(FlowOut* record, U64 stamp);
  /// The id of `e`, whose release is due and not yet written: its children let go of as it goes
  /// name it as the owner they left. Null for another.
  EntityId goingId(Entity const* e) const noexcept {
    for (auto it = released_.rbegin(); it != released_.rend(); ++it)
      if (e && it->entity == e) return it->id;
    return {};
  }
  /// A hook chose to send a change at once, or to defer it into `deferredIn`. The releases of
  /// entities that went since the last such choice went as that change let go of them (a setter
  /// notifies only after the value it replaced went): deferred, the change is held in `deferredIn`,
  /// and they follow it, held by that record (see referencedGoneIs).
  void changeHeard(FlowOut* deferredIn);
  /// The change last heard as sent at once was put off in `record` for an entity id: the releases
  /// it let go of are held by that record as if it had been deferred there.
  void changePutOff(FlowOut* record);
  /// The drain's walk of `record` moved past a collection whose pending keys wait for room: it
  /// does not cover the releases that the record holds.
  void walkLeftKeys(FlowOut& record) noexcept;
  /// A message just written sets what the peer's copy of `holder` names by reference at `slot`
  /// (a reference's attribute id, or a reference collection's with its member's key, `keyed`):
  /// `target`, or nothing for the null id. A release goes only once no copy that the peer binds
  /// names its entity: each copy's names are kept as the messages set them, until its own release.
  void namedIs(EntityId holder, AttributeId attr, std::string_view key, bool keyed, EntityId target);
  /// A marker of `holder`'s collection `attr` was written (`begin`, or an end), or a sync mode of
  /// it (`attr` 0: every collection of it): the peer marks what the collection names at the begin,
  /// and at the end drops what the collection's pass did not name again.
  void markerWritten(EntityId holder, AttributeId attr, bool begin);
  /// Releases not sent yet: those the next drain sends, and those that wait for a record (an
  /// owner's, or the one that holds the change that let go of them).
  std::size_t releasesPending() const noexcept { return pending_.size(); }
  /// Releases that the next drain writes (those held wait for a walk of their record, which the
  /// drain makes once the record's adapter is queued).
  std::size_t releasesDue() const noexcept { return released_.size() + freed_.size(); }

 private:
  static constexpr std::size_t npos = ~std::size_t(0);

  /// Bytes appended at the end and taken from the front. What append() adds is left for the
  /// caller to fill; the storage grows by doubling and is kept when the bytes are taken.
  class Bytes {
   public:
    char* data() noexcept { return data_.get(); }
    char const* data() const noexcept { return data_.get(); }
    std::size_t size() const noexcept { return size_; }
    /// The `n` bytes just added at the end.
    char* append(std::size_t n) {
      if (n > capacity_ - size_) grow(n);
      char* at = data_.get() + size_;
      size_ += n;
      return at;
    }
    /// Keeps the first `n` bytes (n <= size()).
    void truncate(std::size_t n) noexcept { size_ = n; }
    /// Drops the first `n` bytes (n <= size()).
    void dropFront(std::size_t n) noexcept;
    void clear() noexcept { size_ = 0; }

   private:
    void grow(std::size_t n);
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
  };

  void compact();
  /// One turn of `sa`'s drain over `record` from attribute `from` (0: the first); the attribute to
  /// resume from, 0 once the walk reached the last. Keeps whether the walk put anything off since
  /// it last began at the first attribute.
  AttributeId walk(StreamAdapter& sa, FlowOut& record, AttributeId from);
  /// Puts `sa` among the adapters that wait for an entity id, once, unless it is ready, with a
  /// watch on each entity it waits on.
  void park(Ptr<StreamAdapter> const& sa);
  /// Takes `sa` out of the parked adapters and of every watch.
  void unpark(StreamAdapter* sa) noexcept;
  /// The watch of this output on `e`, or null: found among e's reactors.
  Watch* watchFound(Entity const& e) const noexcept;
  /// The watch of this output on `e`, made when it has none.
  Ptr<Watch> watchOn(Entity const& e);
  /// A message of entity id `id` was dropped as too large: the first announcement of the top of
  /// that entity's tree, if it is going, lost it.
  void firstPassLost(EntityId id);

  Bytes buffer_;
  std::size_t taken_ = 0;
  std::size_t closedEnd_ = 0;
  std::size_t open_ = npos;
  U32 maxMessage_;
  U32 window_;
  U64 messages_ = 0;
  U64 tooLarge_ = 0;
  TooLarge tooLargeTold_;
  U64 sent_ = 0;
  Ptr<In> reverse_;
  String8 peerName_;
  bool writable_ = false;
  bool mounting_ = false;
  U64 nextId_ = Wire::firstConnectingId;
  std::deque<Ptr<StreamAdapter>> ready_;
  /// The parked adapters, each knowing its place here (StreamAdapter::waitingAt_).
  std::vector<Ptr<StreamAdapter>> waiting_;
  /// A top entity's first announcement while it goes: the top's adapter, its pass number, and
  /// the whole-pass records of its tree whose pass has not gone out (FlowOut::passTop_).
  struct FirstPass {
    Ptr<StreamAdapter> top;
    U32 pass = 0;
    std::size_t open = 0;
    bool lost = false;  ///< a message of it was dropped as too large, or it named an unbound entity
  };
  /// By the top's adapter: each announcement finds its own without a search.
  std::unordered_map<StreamAdapter const*, FirstPass> firstPasses_;
  /// The tops whose last open pass ended since finishFirstPasses last ran.
  std::vector<StreamAdapter const*> passesOut_;
  FirstPass* firstPassOf(StreamAdapter const* top) noexcept;
  /// The first announcement going of the nearest top of `e`'s tree, `e` itself included: the
  /// owners are walked up to it.
  FirstPass* firstPassOver(Entity const* e) noexcept;
  /// A release the drain sends (referencedGoneIs): the entity's id, and that of the owner it left.
  struct Release {
    EntityId id;
    EntityId leftFrom;
    bool heard;  ///< the change that let go of the entity was sent or deferred (changeHeard)
    /// The entity, while its release is due (goingId): never followed, only compared.
    Entity const* entity = nullptr;
    /// The epoch at which the entity went: reference items stamped earlier may still name it.
    U64 stamp = 0;
  };
  std::vector<Release> released_;
  /// The current epoch, and the stamps of the reference items pending, each with its count.
  U64 epoch_ = 1;
  std::map<U64, U32> stamps_;
  /// Releases that wait for no record but for reference items stamped before them, by the stamp
  /// they wait behind.
  std::multimap<U64, Release> stampWait_;
  /// Releases let go of by a record, to be looked at again by the next drain.
  std::vector<Release> freed_;
  /// Every release not written yet, in the order it goes: the epoch of its entity's going (or of
  /// the owner's whose release it follows), then the order in which that was learned.
  using Place = std::pair<U64, U64>;
  struct Pending {
    Place place;
    std::vector<U64> after;  ///< the ids of the entities whose releases it follows
    bool ready = false;      ///< it waits for nothing but the releases before it
  };
  std::map<Place, U64> order_;
  std::unordered_map<U64, Pending> pending_;
  /// The pending releases that follow each entity's (by that entity's id), its own pending or not.
  std::unordered_map<U64, std::unordered_set<U64>> followers_;
  U64 placed_ = 0;
  std::vector<U64> following_;  ///< the releases that follow() moves, outermost first
  /// Puts the release of `id` after the release of `owner`, when that is pending, and those that
  /// follow it after it again.
  void follow(U64 id, U64 owner);
  void placeAt(U64 id, Place place);
  std::vector<U64> followersOf(U64 id) const;
  /// Writes the releases at the head of the order that wait for nothing else.
  void writeReady();
  /// Takes `n` counts of `stamp` off the output's stamps.
  void stampUncounted(U64 stamp, U32 n) noexcept;
  /// Releases that wait for a record (an owner's, or the one that holds the change that let go of
  /// them): those its walk now going covers (it began at the first attribute after they were
  /// held) come first, `covered` of them.
  struct Held {
    std::vector<Release> releases;
    std::size_t covered = 0;
  };
  std::unordered_map<FlowOut const*, Held> held_;
  /// The releases that the last change heard as sent at once let go of, [first, end) of
  /// released_: they follow it into its record should its send be put off (changePutOff).
  std::size_t heardFirst_ = 0;
  std::size_t heardEnd_ = 0;
  /// Takes the releases held by `record` out of the holds.
  Held heldTaken(FlowOut const& record);
  /// Writes the releases due: each that waits for no record, and those `record` let go.
  void writeReleases();
  /// Holds release `r` by `record`.
  void hold(FlowOut const& record, Release const& r);
  /// Holds each release of released_ in [first, last) by `record`, as heard.
  void holdHeard(FlowOut const& record, std::size_t first, std::size_t last);
  /// The releases held by `record` are looked at again by the next drain: those its walk now
  /// going covers, or `all` of them; with `owner`, the release of the record's entity, they
  /// follow it.
  void releaseHeld(FlowOut const& record, bool all, EntityId owner = {}) noexcept;
  /// What the peer's copies name by reference: each holder's slots (the attribute and the key),
  /// and, for each entity named, how many slots of each holder name it.
  struct Named {
    U64 target = 0;
    bool keyed = false;
    bool marked = false;  ///< a collection's begin went since the slot was last named
  };
  using Slot = std::pair<AttributeId, std::string>;
  std::unordered_map<U64, std::map<Slot, Named>> names_;
  std::unordered_map<U64, std::unordered_map<U64, U32>> namedBy_;
  void unname(U64 holder, U64 target) noexcept;
  /// The release of `id` was written: its copy on the peer names nothing any more.
  void namesDropped(U64 id) noexcept;
  /// Whether a copy that the peer binds names `id`, other than one whose release is pending
  /// (each copy names the other: one of them goes first).
  bool namedOnPeer(U64 id) const noexcept;
  U32 passes_ = 0;  ///< the last pass number given to a top's announcement (topIs)
  bool draining_ = false;
};

/// What parked adapters of one output wait on in one entity: a weak reactor of the entity, held
/// by the adapters that wait on it, that ends at the first thing that happens to the entity (an
/// id given or withdrawn on the output, its leaving its parent, its going) and puts each of them
/// back in the drain's queue.
class Out::Watch final : public Entity::LeaveWatch {
 public:
  Watch(Out& out, Entity const& e);
  ~Watch() override;
  Out const* out() const noexcept { return out_; }
  void mivEntityLeft() override { fire(); }
  void onZeroReferences() override { fire(); }
  /// The waiters go back to the drain's queue, and the watch ends.
  void fire();

 private:
  friend class Out;
  /// Leaves the entity's reactors.
  void end() noexcept;
  /// Drops the places of the waiters that left, and tells the others where they stand now.
  void compact() noexcept;
  Out* out_;
  /// The adapters that wait here, at the places their registrations name; one that left is null.
  std::vector<StreamAdapter*> waiters_;
  std::size_t live_ = 0;
};

// The payload writers. Each appends the value in its documented encoding (docs/wire.md).
void write(Out& out, U8 v);
void write(Out& out, U16 v);
void write(Out& out, U32 v);
void write(Out& out, S32 v);
void write(Out& out, U64 v);
void write(Out& out, bool v);
void write(Out& out, double v);
void write(Out& out, StringN const& v);
void write(Out& out, EntityId v);

/// A type's name in an orphan record.
struct TypeId {
  explicit TypeId(String8 fullName) : name(std::move(fullName)) {}
  String8 name;
};
void write(Out& out, TypeId const& v);

Ptr<Out> const& operator<<(Ptr<Out> const& out, Connection::Out::TransactToken token);

/// Writes the sync-mode message of the entity with id `id`.
void writeSyncMode(Out& out, EntityId id, U32 mode);
/// Writes the message that lets the peer go of the referenced entity with id `id`.
void writeReferencedGone(Out& out, EntityId id);

/// Writes one piece of `text` from byte `offset` as a message with `header`: as many bytes as
/// a message of out.maxMessageSize() carries (Wire::textPieceOverhead), at least one unless the
/// text is done. Returns the offset after the piece, once its message is closed; a writer that
/// throws leaves nothing of it on the output. A text longer than Wire::maxTextSize, or one that
/// no message of the output can carry a byte of, is refused with RangeException before anything
/// is written.
U32 writeTextPiece(Out& out, MsgHeader const& header, StringN const& text, U32 offset);
/// Refuses, as writeTextPiece would, a text of `size` bytes that cannot travel on `out`.
void checkTextPieces(Out const& out, std::size_t size);
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, unsigned char v) { return write(*out, U8(v)), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, unsigned short v) { return write(*out, U16(v)), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, unsigned int v) { return write(*out, U32(v)), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, int v) { return write(*out, S32(v)), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, unsigned long long const& v) { return write(*out, U64(v)), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, bool v) { return write(*out, v), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, double const& v) { return write(*out, v), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, StringN const& v) { return write(*out, v), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, EntityId const& v) { return write(*out, v), out; }
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, TypeId const& v) { return write(*out, v), out; }

}  // namespace NboAttrLog
}  // namespace Miv
