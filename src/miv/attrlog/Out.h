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
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <miv/attrlog/Connection.h>
#include <miv/attrlog/EntityId.h>
#include <miv/attrlog/PeerNames.h>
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
  bool drained() const noexcept { return ready_.empty() && passReady_.empty(); }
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
  /// mode. When the announcement of a mounted top ends, the releases at the head of the order that
  /// waited for it and for nothing else (referencedGoneIs) are written here.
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
  /// output): the announcement that waited for its pass waits no more.
  void flowOutGone(FlowOut& record) noexcept;
  /// The referenced entity with id `id` is gone: its release (-136) goes at the end of a drain,
  /// without waiting for the queue or for room, once no copy that the peer binds holds its copy as
  /// a child or names it by a reference (namedIs): what the peer's copies hold is what the messages
  /// written set. That holds only once the first announcement of each top mounted here went: the
  /// peer may take for a mounted top (word 0) the copy it kept from an earlier connection, whose
  /// slots name what that connection set until the pass writes or sweeps each, so the release also
  /// waits for each such announcement that was going when the entity went (one announced for a
  /// reference makes a new copy, and holds nothing back). A top mounted after that, a new one or
  /// one mounted again, holds it back no more than a kept top mounted after the release does: its
  /// copy may name the released one, unbound, until its pass writes the slot; so overlapping
  /// announcements hold a release back only until those it found going end. Each release keeps the
  /// last announcement number begun when its entity went, and the head of the order asks only for
  /// the lowest of those going. Nothing that waits in a record needs the id, as a record sends what
  /// is current and nothing current names an entity that went. Releases go in the order their
  /// entities went, but that one whose copy the peer's copy of another that went holds or names
  /// follows that one's release, which lets go of it; one that waits holds back every later one.
  void referencedGoneIs(EntityId id);
  /// A stamp for a collection's key that became pending: a collection sends its pending keys the
  /// oldest first, so that one left for room goes before those that changed after it.
  U64 keyPended() noexcept { return ++pended_; }
  /// A message just written sets what the peer's copy of `holder` holds at `slot`: its attribute
  /// `attr` with, for a collection's member, the member's key (none for a single reference or
  /// child). `target` is the entity named or held, or nothing for the null id; `swept` for a slot
  /// that the peer's transactions on the attribute mark and sweep (a child or a collection's member).
  /// Only what names an entity this side announced is kept, as no other ever gets a release from
  /// here: a slot that names the peer's entity, or nothing, drops what it named.
  void namedIs(EntityId holder, AttributeId attr, SlotKey const& key, bool swept, EntityId target);
  /// A marker of `holder`'s attribute `attr` was written (`begin`, or an end), or a sync mode of it
  /// (`attr` 0: every attribute of it): the peer marks what the attribute holds at the begin, and
  /// at the end drops what the transaction did not carry again.
  void markerWritten(EntityId holder, AttributeId attr, bool begin);
  /// The peer released `id`, an entity it announced: its copy here lets go of what it held, and
  /// the peer's entity names nothing any more.
  void peerReleased(EntityId id) noexcept { namesDropped(id.value()); }
  /// The slots kept of what the peer's copies hold and name (namedIs): none on a side that
  /// announced nothing that they hold or name.
  std::size_t namesKept() const noexcept { return names_.size(); }
  /// Releases not sent yet: those that the next drain sends, and those that wait for a copy of
  /// the peer that holds or names theirs.
  std::size_t releasesPending() const noexcept { return pending_.size(); }
  /// Releases that the next drain looks at: those that went since the last drain, and the first
  /// of the order when nothing holds it back any more (an announcement that was going when its
  /// entity went, or a copy that the peer binds).
  std::size_t releasesDue() const noexcept { return fresh_ + (!order_.empty() && !headWaits()); }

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
  /// The adapters queued for the drain: those whose record carries a first announcement's pass,
  /// and the others; the drain gives each queue a turn in turn.
  std::deque<Ptr<StreamAdapter>> ready_;
  std::deque<Ptr<StreamAdapter>> passReady_;
  bool passTurn_ = true;
  /// The parked adapters, each knowing its place here (StreamAdapter::waitingAt_).
  std::vector<Ptr<StreamAdapter>> waiting_;
  /// A top entity's first announcement while it goes: the top's adapter, its pass number, and
  /// the whole-pass records of its tree whose pass has not gone out (FlowOut::passTop_).
  struct FirstPass {
    Ptr<StreamAdapter> top;
    U32 pass = 0;
    std::size_t open = 0;
    bool lost = false;  ///< a message of it was dropped as too large, or it named an unbound entity
    /// Its number among the announcements of tops mounted here (word 0), for which the peer may
    /// have taken a copy it kept; 0 for one announced for a reference.
    U64 mount = 0;
  };
  /// By the top's adapter: each announcement finds its own without a search.
  std::unordered_map<StreamAdapter const*, FirstPass> firstPasses_;
  /// The tops whose last open pass ended since finishFirstPasses last ran.
  std::vector<StreamAdapter const*> passesOut_;
  FirstPass* firstPassOf(StreamAdapter const* top) noexcept;
  /// Whether the first announcement of a top mounted here numbered `before` or lower is going:
  /// until it ends, a copy that the peer kept from an earlier connection may name what this one
  /// does not know of, and a release that became due while it went waits for it (referencedGoneIs).
  bool mountPassGoing(U64 before) const noexcept { return !mountPasses_.empty() && *mountPasses_.begin() <= before; }
  /// The numbers of the announcements going of tops mounted here (FirstPass::mount), and the last
  /// number given.
  std::set<U64> mountPasses_;
  U64 mounts_ = 0;
  /// The first announcement going of the nearest top of `e`'s tree, `e` itself included: the
  /// owners are walked up to it.
  FirstPass* firstPassOver(Entity const* e) noexcept;
  /// Every release not written yet, in the order it goes: the epoch of its entity's going (or of
  /// the holder's whose release it follows), then the order in which that was learned.
  using Place = std::pair<U64, U64>;
  struct Pending {
    Place place;
    std::vector<U64> after;  ///< the ids of the entities whose releases it follows
    U64 mountsBefore = 0;    ///< the last announcement of a mounted top begun when its entity went
  };
  std::map<Place, U64> order_;
  std::unordered_map<U64, Pending> pending_;
  /// The pending releases that follow each entity's (by that entity's id), its own pending or not.
  std::unordered_map<U64, std::unordered_set<U64>> followers_;
  U64 epoch_ = 0;
  U64 placed_ = 0;
  U64 pended_ = 0;
  std::size_t fresh_ = 0;       ///< releases that went since the last drain
  std::vector<U64> following_;  ///< the releases that follow() moves, outermost first
  /// Puts the release of `id` after the release of `holder`, when that is pending, and those that
  /// follow it after it again.
  void follow(U64 id, U64 holder);
  void placeAt(U64 id, Place place);
  std::vector<U64> followersOf(U64 id) const;
  /// Writes the releases at the head of the order that nothing holds back.
  void writeReady();
  /// Whether the release at the head of the order waits: for an announcement of a mounted top that
  /// was going when it became due, or for a copy that the peer binds and that holds or names its.
  bool headWaits() const noexcept;
  /// What the peer's copies hold and name of the entities this side announced.
  PeerNames names_;
  /// Whether this side gave out `id` (Side): its ids differ from the peer's in the low bits.
  bool announcedHere(EntityId id) const noexcept {
    return (id.value() & (Wire::entityIdStep - 1)) == (nextId_ & (Wire::entityIdStep - 1));
  }
  /// The release of `id` was written: its copy on the peer lets go of all it held and named.
  void namesDropped(U64 id) noexcept;
  /// Whether a copy that the peer binds holds or names `id`, other than one whose release is
  /// pending: that one's release comes first (follow), unless each holds the other.
  bool heldOnPeer(U64 id) const noexcept;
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
