#pragma once
// Connections of the attribute log: the byte stream between two processes.
//
// A ByteConnection serves one connected, non-blocking stream socket (Unix-domain or TCP: it
// needs only the descriptor). Each side writes through its output (NboAttrLog::Out) and reads
// through its input (NboAttrLog::In); the input's demultiplexer hands each received message to
// the stream adapter of the entity it names. There are no threads: the application's loop (or
// PollLoop below) calls readStep() when the descriptor is readable or wantsRead() says read bytes
// wait, and writeStep() when it is writable or wantsWrite() says there is something to send.
//
// One readStep() is bounded: it reads at most readBytesPerStep bytes and applies at most
// ConnectionOptions::messagesPerStep messages, so that a peer that sends faster than this side
// applies delays the other connections of the loop by one bounded step, no more. What a step
// leaves stays in the socket or in the connection's inbox; poll(2) does not report the inbox, so
// while wantsRead() is true a loop polls without waiting (timeout 0) and calls readStep() again.
//
// A message this side cannot send whole in a frame of maxMessageSize bytes is dropped where it is
// written: it is counted (messagesTooLarge()), named in lastError(), and everything else flows;
// no exception reaches mount(), writeStep() or the loop for it.
//
//   writer                                         reader
//   auto c = ByteConnection::connectTo(path);      PollLoop loop; Listener l(path, ...);
//   c->mount(userFpga);                            l's connections receive UserFpga "fpga0"
//   userFpga->pollIntervalIs(5);                   replica->entity("Inventory::UserFpga", "fpga0")
//
// The writer mounts its top entities; each arrives at the reader as an orphan record, from which
// the reader's runtime makes the entity through the type registry, or finds the one it kept from
// an earlier connection. See docs/wire.md for the order of a connection's first messages.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <miv/attrlog/EntityId.h>
#include <miv/core/Exception.h>
#include <miv/core/Ptr.h>
#include <miv/core/String.h>
#include <miv/entity/Entity.h>

namespace Miv {

class Entity;
class StreamAdapter;
namespace NboAttrLog {
class In;
class Out;
class Demuxer;
}  // namespace NboAttrLog

/// The two ends of a connection's byte stream.
class Connection {
 public:
  class In;
  class Out;
};

namespace NboAttrLog {

/// The top entities a reader received, kept across connections: a reconnecting reader finds
/// its replica here and the writer's first announcement sweeps only what is gone.
///
/// Only top entities are kept here, by type and name, each with the connection that serves it
/// now; for each serving connection the replica keeps the keys of exactly the tops it serves, so
/// that its close touches those alone, whatever else the replica holds. An entity received for a
/// reference (an orphan record with word 153) or one that left its tree is no top entity: the
/// binding of its id on the connection that announced it holds it, from its record to its release
/// (-136) or the connection's close, and nothing else of the replica does.
class Replica : public PtrInterface {
 public:
  using Arrival = std::function<void(Ptr<Entity> const&)>;

  /// The received top entity of that type ("Inventory::UserFpga") and name, or null.
  Ptr<Entity> entity(String8 const& typeName, String8 const& name) const;
  /// Every top entity, in the order of their types' and names' bytes.
  std::vector<Ptr<Entity>> entities() const;
  /// Told of each top entity when it arrives, first time or again, before its state is applied.
  /// The replica holds the one callable it was given, so that what the callable keeps (a mutable
  /// lambda's captures, a functor's members) lasts from one arrival to the next. The callback may
  /// call what any callback may (ByteConnection::close); it may set another one, or none, and the
  /// one that runs lives on until it returns. One that throws leaves the top taken as if it had
  /// returned: the connection that brought it serves it and applies its state, and counts the
  /// error (ByteConnection::callbackErrors) and names it in its lastError().
  void onArrivalIs(Arrival a) { arrival_ = a ? std::make_shared<Arrival>(std::move(a)) : nullptr; }

  /// A top entity, with the connection (its demultiplexer) that serves it, null when none does.
  struct Top {
    Ptr<Entity> entity;
    Demuxer const* server = nullptr;
  };
  /// The top entity of that type and name, or null.
  Top const* mivTop(String8 const& typeName, String8 const& name) const;
  /// `e` is the top entity of its type and name, served by `server`; told to the arrival callback.
  /// Returns the error of an arrival callback that threw, empty when none did: the top is taken
  /// all the same. Raises only when the bookkeeping cannot grow, and then changes nothing.
  std::string mivTopIs(String8 const& typeName, Ptr<Entity> const& e, Demuxer const* server);
  /// The connection of `server` closed: it serves nothing any more.
  void mivServerGone(Demuxer const* server) noexcept;

 private:
  std::unordered_map<std::string, Top> tops_;
  /// The keys of the tops whose server each connection is: a key joins its server's list before
  /// Top::server names it and leaves when the top changes server. A connection's list goes with
  /// mivServerGone, which its demultiplexer's clear calls before its address can be taken again.
  std::unordered_map<Demuxer const*, std::unordered_set<std::string>> served_;
  /// Shared with the call that runs it: a callback that sets another leaves its own alive.
  std::shared_ptr<Arrival> arrival_;
};

}  // namespace NboAttrLog

/// What a connection is, and what its application allows.
struct ConnectionOptions {
  /// The largest message either side may send; larger frames from the peer close the connection,
  /// a larger message of this side is dropped (ByteConnection::messagesTooLarge).
  U32 maxMessageSize = 0;  ///< 0: the default of Wire
  /// Messages one readStep applies at most (those dropped or refused count as well).
  U32 messagesPerStep = 0;  ///< 0: ByteConnection::defaultMessagesPerStep
  /// Bytes the output may hold unsent before adapters defer their changes to the drain.
  U32 window = 0;  ///< 0: the default of Wire
  /// Whether the peer may change what this side mounted or received. False (the default): the
  /// peer's updates and transaction markers are refused, and a reader's own changes to its
  /// replica do not travel: the adapter's hook raises the read-only error, which the entity's
  /// notification counts against the hook (the stream adapter's mivHookErrors), and the change stays
  /// local.
  bool writable = false;
  /// A name for the peer in error texts.
  std::string peerName = "peer";
  /// TCP only, on the connecting and the accepted end alike: a peer whose host vanished without a
  /// close (a crash, a cable) is seen in bounded time. A connection on which nothing arrived for
  /// keepaliveIdleSeconds probes its peer every keepaliveIntervalSeconds and ends once
  /// keepaliveProbes went unanswered; data this side wrote that stays unacknowledged, or that a
  /// peer whose window stays closed takes none of, for as long (idle + interval x probes, the
  /// user timeout) ends it too. The next readStep or writeStep then closes it with "read:
  /// Connection timed out" (or "write: ..."). The defaults see a dead peer about 25 s after it
  /// last answered. The system takes 1 to 32767 seconds and 1 to 127 probes: connectTo and
  /// Listener::accept raise RangeException naming an option it refuses.
  U32 keepaliveIdleSeconds = 10;
  U32 keepaliveIntervalSeconds = 5;
  U32 keepaliveProbes = 3;
};

/// One connection's byte stream (see the opening comment).
///
/// What a callback may call. The entries run the application's callbacks: a reactor told of a
/// received change or removal, or that an entity only the connection held went (at a release, a
/// close, a mount's or a step's failed write), and a replica's arrival. From inside any of them:
/// - close() works, on any connection: nothing more of the message being applied is applied.
/// - The last handle of any connection may go, closed or not: the entry that ran the callback
///   holds the connection until it returns, and the connection goes (closing, if open) then.
/// - Another connection's entries work, one that shares the replica included.
/// - This connection's own readStep, writeStep and mount, called from a callback that one of its
///   steps runs (readStep, writeStep, or the write that ends a mount), are refused with
///   RangeException ("ByteConnection::readStep: called from a callback of a step of this
///   connection"): nothing changes, and the step that ran the callback goes on where it was, so
///   that no frame is applied twice or lost. What the step leaves, its next call does.
/// - A callback that throws leaves the connection whole: a reactor's error is told to the reactor
///   (onNotificationException) and delivery goes on; an arrival callback's is counted
///   (callbackErrors) and named in lastError(), and the top is taken as if it had returned. A
///   reactor's onNotificationException that throws (anything) under a received message, or while
///   entities go at a close, is taken as a reactor that threw: delivery goes on, its error is
///   counted and named as an arrival callback's, and the message counts once, as applied.
///
/// How it is held. connectTo and Listener::accept give a counted handle (Ptr): the connection goes
/// with its last one. The constructor is public, and a connection may as well be held by value or
/// by std::unique_ptr: an entry holds a handle of its own only while a handle counts the
/// connection, so one that none counts never frees itself. Such a connection is the application's
/// to destroy, never from a callback that one of its entries runs, and never given a handle (nor
/// to a PollLoop, which holds one).
class ByteConnection : public Connection, public PtrInterface {
 public:
  class In;

  /// What one readStep reads and applies at most (see the opening comment).
  static constexpr U32 defaultMessagesPerStep = 256;
  static constexpr std::size_t readBytesPerStep = 64 * 1024;

  /// Serves `fd`, a connected stream socket; the connection owns it and makes it non-blocking.
  /// `replica` keeps what is received; null makes one for this connection alone.
  ByteConnection(int fd, ConnectionOptions const& options, Ptr<NboAttrLog::Replica> replica = nullptr);
  ~ByteConnection() override;
  ByteConnection(ByteConnection const&) = delete;
  ByteConnection& operator=(ByteConnection const&) = delete;

  /// Connects to a Unix-domain socket at `path`, or to "host:port" over TCP when the text has a
  /// colon and no slash. Raises RangeException naming the system's error when it fails.
  static Ptr<ByteConnection> connectTo(std::string const& address, ConnectionOptions const& options = {},
                                       Ptr<NboAttrLog::Replica> replica = nullptr);

  /// Mounts a top entity: its stream adapter is made, its orphan record and its whole state are
  /// sent (framed as a first announcement, see docs/wire.md), and its changes follow. An entity
  /// that has an owner is refused (RangeException): it travels with its owner's tree. Refused, as
  /// the write that ends it is, from a callback that a step of this connection runs.
  void mount(Ptr<Entity> const& entity);

  int fd() const noexcept { return fd_; }
  bool isOpen() const noexcept { return fd_ >= 0; }
  /// True while the output holds bytes the socket has not taken, or releases of referenced
  /// entities for the next writeStep to write.
  bool wantsWrite() const noexcept;
  /// True when the last readStep stopped at its bound: complete frames may wait in the inbox,
  /// where poll(2) does not see them, and readStep should run again without waiting.
  bool wantsRead() const noexcept { return isOpen() && moreToRead_; }
  /// Reads what the socket has, up to the step's bound, and applies the complete messages, up to
  /// messagesPerStep, then writes as writeStep does; false once closed. Refused from a callback
  /// that a step of this connection runs (see the class comment).
  bool readStep();
  /// Writes what the socket takes, then lets the adapters drain their deferred changes into the
  /// room that opened; false once closed. Refused from a callback that a step of this connection
  /// runs (see the class comment).
  bool writeStep();
  /// Closes the socket and drops every stream adapter; the entities stay. A callback that a
  /// received message runs may close the connection: nothing more of that message is applied.
  /// A callback that the close runs (a reactor told that an entity only the connection held went)
  /// finds it closed. Any callback may let go of its last handle (see the class comment).
  void close(std::string const& reason = "closed");

  /// True once the first announcement of top entity `e` is complete on this connection: on the
  /// side that mounted it, sent whole; on the side that received it, applied whole (the peer's
  /// sync mode reached live), so that a reader's replica holds the writer's tree from here on.
  /// False for an entity neither mounted nor received here as a top entity (one served only for a
  /// reference included), and once the connection closed.
  bool isSynced(Entity const& e) const;

  /// Why the connection closed, empty while open.
  std::string const& closeReason() const noexcept { return closeReason_; }
  /// Received messages, each counted once: applied; dropped, as they name an entity id this side
  /// does not hold (the entity went, or its orphan record was refused); refused, each with the
  /// error that refused it.
  U64 messagesApplied() const noexcept { return applied_; }
  U64 messagesDropped() const noexcept { return dropped_; }
  U64 messagesRefused() const noexcept { return refused_; }
  /// Messages of this side that a frame of maxMessageSize bytes cannot hold: dropped unsent.
  U64 messagesTooLarge() const noexcept;
  /// Arrival callbacks and reactors' exception handlers that threw while this connection's
  /// messages ran them (see the class comment).
  U64 callbackErrors() const noexcept;
  /// The last refusal of a received message, the last message of this side dropped as too large,
  /// or the last error of an arrival callback or a reactor's exception handler.
  std::string const& lastError() const noexcept { return lastError_; }

  Ptr<NboAttrLog::Out> const& out() const noexcept { return out_; }
  Ptr<NboAttrLog::In> const& in() const noexcept { return in_; }
  Ptr<NboAttrLog::Demuxer> const& demuxer() const noexcept { return demuxer_; }
  Ptr<NboAttrLog::Replica> const& replica() const noexcept { return replica_; }
  ConnectionOptions const& options() const noexcept { return options_; }

 private:
  /// Marks a step of the connection while it runs; refuses a step begun from inside one.
  class Stepping;
  friend class PollLoop;  // a round passes over a connection whose own step runs the round
  /// What readStep does before it writes.
  bool readSome();
  bool readGreeting();
  /// Applies complete frames of the inbox while `budget` lasts, taking one for each.
  bool applyFrames(U32& budget);
  /// A watch that counts and names, among the callbacks' errors, what reactors' exception handlers
  /// throw while it lives.
  Entity::HandlerErrorWatch handlerErrorsCounted() noexcept;

  int fd_;
  ConnectionOptions options_;
  Ptr<NboAttrLog::Out> out_;
  Ptr<NboAttrLog::In> in_;
  Ptr<NboAttrLog::Demuxer> demuxer_;
  Ptr<NboAttrLog::Replica> replica_;
  std::vector<char> inbox_;
  std::size_t inboxUsed_ = 0;
  bool greeted_ = false;
  bool moreToRead_ = false;
  bool stepping_ = false;
  U64 applied_ = 0;
  U64 dropped_ = 0;
  U64 refused_ = 0;
  std::string lastError_;
  std::string closeReason_;
};

/// A listening socket: Unix-domain (made accessible to its owner only) or TCP ("host:port",
/// the loopback address when the host is empty).
///
/// A Unix-domain listener on PATH holds an exclusive lock on the file PATH.lock beside it for its
/// whole life (the file is made when missing and stays). The lock decides who serves the path:
/// the lock's holder alone removes a socket file found there, one that a killed listener left, and
/// binds; a second listener on a live path is refused with RangeException ("bind PATH: another
/// listener serves the path"), and the live one sees nothing of it. The holder takes a socket
/// file over only when a stream connect to it is refused (ECONNREFUSED: nothing listens there, as
/// once its listener died). Any other answer comes from a program that takes no lock: one that
/// listens for streams is refused the same way; any other error of that connect (a datagram or
/// sequenced-packet socket there, no permission, ...) refuses the path with "bind PATH: another
/// program's socket is there (connect: ERROR)". A path that is not a socket, a link included, is
/// refused too ("bind PATH: the path exists and is not a socket"). A refusal leaves the file as it
/// is and closes everything the listener opened. The destructor removes the socket file while it
/// still holds the lock, then lets the lock go.
class Listener {
 public:
  explicit Listener(std::string const& address);
  ~Listener();
  Listener(Listener const&) = delete;
  Listener& operator=(Listener const&) = delete;

  int fd() const noexcept { return fd_; }
  /// The port a TCP listener got (useful with port 0), 0 for Unix-domain.
  U16 port() const noexcept { return port_; }
  /// Accepts one pending connection, or null when none is waiting. A TCP one gets the keepalive of
  /// `options`; one the system refuses raises RangeException, and the connection is closed.
  Ptr<ByteConnection> accept(ConnectionOptions const& options = {}, Ptr<NboAttrLog::Replica> replica = nullptr);

 private:
  int fd_ = -1;
  int lockFd_ = -1;  ///< the lock file's, Unix-domain only
  U16 port_ = 0;
  std::string path_;  ///< the socket file, Unix-domain only: empty for TCP
};

/// A small poll(2) loop over connections and listeners; nothing runs but what it calls.
///
/// The callbacks that a round runs (a listener's `accepted`, and what a connection's steps run:
/// reactors, a replica's arrival) may call the connections' entries as ByteConnection says, may
/// add connections and listeners, and drop listeners (listenerDel) and connections (by closing
/// them): what they add is served from the next round; what they drop is served no more, in this
/// round already, so that a listener may be destroyed right after listenerDel. They may let go of
/// the last handle of a connection, and may destroy the loop itself (with its listeners, if they
/// go too), or give it other lists (an assignment, a move out of it): the round then ends at once,
/// serving nothing more of what the loop held when it began (a connection that `accepted` was
/// given is not taken either), and runOnce returns the descriptors ready so far (or lets the error
/// of an `accepted` leave, below). The loop lets go of what it drops (closed connections, dropped
/// listeners, the lists it was assigned over, all it holds when it is destroyed) only once its own
/// bookkeeping is done and its lists are whole, so that what their going runs may do all this as
/// well. What a loop being destroyed is given meanwhile (a connection, a listener, the lists of
/// another loop by an assignment) goes the same way before the destructor returns, and runOnce on
/// it is refused with RangeException ("PollLoop::runOnce: the loop is being destroyed"). A loop
/// destroyed from a callback of its own round does the same, but the round holds what it serves
/// until runOnce returns: what goes then finds the loop gone, and must not call into it.
///
/// runOnce called from a callback of the loop's own round is refused with RangeException
/// ("PollLoop::runOnce: called from a callback of its own round"), and nothing changes. A round
/// run from a callback of a connection's own step (one stepped by hand) passes over that
/// connection, which the next round serves. An `accepted` that throws refuses its connection: it
/// is not served (unless the callback gave it to the loop). The round accepts nothing more, serves
/// its connections and lets go of the closed ones as any round does, and then the error leaves
/// runOnce; what waits to be accepted is accepted from the next round. An accept that the system
/// refuses (Listener::accept raises) is kept the same way. Each round begins its accepts at the
/// next listener, so a client refused at every round holds back no other connection, and a
/// listener's client waits at most as many rounds as the loop has listeners while no callback
/// changes the list. A round that a callback ended (the loop went, or was given other lists) lets
/// the error leave at once.
class PollLoop {
 public:
  using Accepted = std::function<void(Ptr<ByteConnection> const&)>;

  PollLoop() = default;
  /// Serves the same connections and listeners, each listener under an entry of its own:
  /// listenerDel on either loop leaves the other's.
  PollLoop(PollLoop const& other);
  /// Takes what `other` holds; `other` is left empty, and a round of it that runs ends.
  PollLoop(PollLoop&& other);
  /// Lets go of what the loop held and serves what `other` holds (a copy, or its lists; `other`
  /// moved from is left empty): a round of either loop that runs ends (see the class comment).
  PollLoop& operator=(PollLoop const& other);
  PollLoop& operator=(PollLoop&& other);
  /// Lets go of what the loop holds as an assignment does (see the class comment).
  ~PollLoop();

  void connectionIs(Ptr<ByteConnection> const& c);
  /// Serves `l`; each accepted connection is made with `options` and `replica` and handed to
  /// `accepted` before it is served.
  void listenerIs(Listener* l, ConnectionOptions options, Ptr<NboAttrLog::Replica> replica, Accepted accepted);
  /// Stops serving `l`; the connections it brought stay.
  void listenerDel(Listener const* l);
  /// One round: waits up to `timeoutMs` for the descriptors (not at all while a connection
  /// wantsRead or has closed), then accepts, and gives each connection that is ready or wantsRead
  /// one readStep, and one writeStep when its socket is writable: no connection waits for another
  /// longer than that one bounded step. Closed connections leave the loop at the end of the round, whatever it
  /// found (nothing ready included), however they closed. Returns the number of descriptors that
  /// were ready, counting the connections that had read bytes waiting.
  int runOnce(int timeoutMs);
  std::vector<Ptr<ByteConnection>> const& connections() const noexcept { return connections_; }

 private:
  class Round;
  struct Served {
    Listener* listener;
    ConnectionOptions options;
    Ptr<NboAttrLog::Replica> replica;
    Accepted accepted;
    bool dropped = false;
  };
  /// A token that lives until its loop begins to go: a round watches it to learn whether a
  /// callback destroyed the loop, and none begins without it; the mark of the round that runs; and
  /// the number of times the loop let go of its lists whole (assigned to, or moved from), which a
  /// round watches as well. A copy of a loop gets a token of its own, no mark and no count, and a
  /// loop assigned to keeps its own.
  struct Liveness {
    Liveness();
    Liveness(Liveness const&) : Liveness() {}
    Liveness& operator=(Liveness const&) noexcept { return *this; }
    std::shared_ptr<char> token;
    bool running = false;
    U64 listsReplaced = 0;
  };
  std::vector<Ptr<ByteConnection>> connections_;
  /// Shared with the round that serves them: a callback that drops one leaves the round its entry.
  std::vector<std::shared_ptr<Served>> listeners_;
  /// Where the next round begins among the listeners: each round begins one further, so that a
  /// listener whose accept fails at every round holds back no other for more than a round each.
  std::size_t firstListener_ = 0;
  Liveness alive_;
};

}  // namespace Miv
