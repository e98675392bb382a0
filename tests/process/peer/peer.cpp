// The reader process of the two-process tests: connects to the writer's socket, keeps what it
// receives in one replica across connections, records what its reactors hear, and answers the
// test over a control channel (see Control.h).
//
//   invryx-test-peer CONTROL-FD SOCKET-PATH
//
// Requests, one line each; every reply ends with a line "end":
//   connect WINDOW WRITABLE PEER-NAME [MAX-MESSAGE [MESSAGES-PER-STEP]]
//                                      connects (again) with the same replica: "ok" or "error ..."
//                                      (0 for either of the last two: the default)
//   drop                               closes the connection: "ok"
//   reset                              closes it and starts again with an empty replica: "ok"
//   stall                              stops reading and writing the connection: "ok"
//   resume                             serves it again: "ok"
//   step                               one readStep of the connection (which writes after it), stalled
//                                      or not, then "synced TYPE PLACE 0|1" for each top entity but
//                                      the sentinel (whether the connection has synced it), and
//                                      "frames N" (the frames the connection took: applied,
//                                      dropped or refused); before those, for each top that turned
//                                      synced within the step, "turned TYPE PLACE N" (the frames
//                                      taken when it did) and its copy's links then, "holds TYPE
//                                      PLACE LINK" (InvRyxDump::links), and "released ..." lines
//                                      (see below)
//   listen PATH                        listens on a Unix-domain socket at PATH (and accepts no one):
//                                      "ok" or "error ..."
//   mount                              mounts a user FPGA "peerFpga" of its own on the connection
//                                      and sends it: "sent N" or "error ..."
//   counters                           "sent N", "applied N", "dropped N", "refused N", "lastError ..."
//   synced N                           "synced K" (the tops of the replica synced on the connection
//                                      now), "tops M", "applied N"; once N of them were synced after
//                                      a read of this connection, also "all APPLIED MICROSECONDS":
//                                      the messages applied then, and the time from the connect
//   flood                              from now on changes the replica as fast as the output takes
//                                      it (the poll interval, the controller's description, a
//                                      scratch block and a register block made and removed): "ok"
//   unflood                            stops: "flooded N" (the changes made), then the counters
//   quiet N                            waits until the sentinel "quiet", synced, says N, then reports:
//                                      "dump ..." lines (the FPGA-side trees), "ctl ..." lines (the
//                                      canonical dump of each controller), "block ..." lines (every
//                                      other top entity), "heard ..." lines since the last report
//                                      (the targets of references named as Recorder.h says), each
//                                      followed by "heardBy N": the entity object that heard it,
//                                      a number of the reader's (Recorder::Heard::entity),
//                                      "sent N", "applied N", "dropped N", "refused N",
//                                      "misplaced ..." lines (each top entity that arrived with an
//                                      owner, or while another top's tree still held it),
//                                      "released ..." lines (each release after which a copy still
//                                      held or named the released copy, see below), "lastError
//                                      ...", "waited N" (microseconds from the connect to the
//                                      sentinel's number)
//   hold N                             holds a counted reference to the copy that the canonical
//                                      dump of the controller shows N-th (N modulo their number):
//                                      "held PLACE", or "error ..." when there is no controller
//   letgo                              lets go of every copy held: "ok", then the "heard ..." lines
//                                      of the copies that went (no later report repeats them)
//   closeAt N                          the N-th callback the reactors hear from now on closes the
//                                      connection, from within the callback: "ok"
//   disarm                             no callback closes it any more: "closed" when one did since
//                                      the last closeAt, else "ok"
//   local ACTION ARGS...               changes the replica here and sends what it sends:
//                                      "sent N", "hookErrors N" or "error ..."
//   local ctl ACTION ARGS...           the same on the controller "ryx0"; the reply also holds the
//                                      "heard ..." lines of the change (no later report repeats them)
//                                      and the "ctl ..." and "block ..." lines after it
//   exit                               leaves
// The reader's own messages ("sent") count every frame it wrote on the connection.
//
// The reader applies the writer's messages one at a time (its connection takes one message a
// readStep; a step of the messages per step the test asked for is that many readSteps), and checks
// after each:
//   - a release: a copy whose binding on the connection ended while the connection stayed open
//     was released (nothing else ends a reader's binding while its connection lives). Every copy
//     the reader meets (a top, a child or member as it appears, a reference's target; through the
//     recorder) is watched, weakly, for its binding. A release binds nothing besides, so the
//     count of bound copies tells which messages to look at: one that lowered it released a copy,
//     one that raised it bound those it raised it by, and the others changed no binding. The
//     watch thus costs nothing per message that binds or releases nothing, however many copies
//     the reader holds. The released copy must have left its owner,
//     and no copy of the tops' trees nor of a copy bound outside every tree may name it by a
//     reference: the writer sends a release only after everything that ended the reader's last
//     hold on it. What does not hold is kept for the next report, as "released PLACE at frame N:
//     still a child of PLACE" or "... still named by PLACE ATTRIBUTE".
//   - a first sync: a top that turned synced is told in the next step's reply with its links.
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>

#include <ControllerDump.h>
#include <invryx/attrlog/Dump.h>
#include <process/BlocksDump.h>
#include <process/Control.h>
#include <process/Recorder.h>

namespace {

using InvRyxTest::Control;

class Peer {
  /// A copy the reader met, held weakly, and whether it was bound on the connection when last
  /// looked at, with its id then.
  struct Met {
    Miv::Ptr<Miv::Entity::NotifieeConst> watch;
    bool bound = false;
    unsigned long long id = 0;
  };

 public:
  Peer(int controlFd, std::string path) : control_(controlFd), path_(std::move(path)) { reset(); }

  void reset() {
    if (conn_) conn_->close("reset");
    conn_ = nullptr;
    recorder_ = InvRyxTest::Recorder();  // the reactors go before the entities they watch
    recorder_.onHeardIs([this] { heard(); });
    recorder_.onMetIs([this](Miv::Entity const* e) { meet(e); });
    met_.clear();
    unbound_.clear();
    releaseFaults_.clear();
    turned_.clear();
    topSynced_.clear();
    recorder_.topsIs([this](Miv::Entity const* e) {
      auto const* t = replica_->mivTop(Miv::String8(e->fwkType()->fullTypeName().str()), Miv::String8(e->name().str()));
      return t && t->entity.ptr() == e;
    });
    held_.clear();
    closeAfter_ = 0;
    closedByReactor_ = false;
    replica_ = new Miv::NboAttrLog::Replica;
    replica_->onArrivalIs([this](Miv::Ptr<Miv::Entity> const& e) {
      placeAtArrival(*e);
      if (e->name() != Miv::Name("quiet")) recorder_.watch(e.ptr());
    });
    misplaced_.clear();
    quietWanted_ = -1;
    stalled_ = false;
    flooding_ = false;
    carried_.clear();
  }

  int run() {
    for (;;) {
      pollfd fds[2] = {{control_.fd(), POLLIN, 0}, {-1, 0, 0}};
      bool const serving = conn_ && conn_->isOpen() && !stalled_;
      if (serving) fds[1] = {conn_->fd(), static_cast<short>(POLLIN | (conn_->wantsWrite() ? POLLOUT : 0)), 0};
      // Frames already read wait in the connection: poll would not report them.
      bool const busy = serving && (flooding_ || conn_->wantsRead());
      if (::poll(fds, serving ? 2 : 1, busy ? 0 : 1000) < 0 && errno != EINTR) return 2;
      if (serving && (conn_->wantsRead() || (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))) {
        readStep();
        noteSynced();
      }
      if (serving && flooding_ && conn_->isOpen()) floodStep();
      if (serving && conn_->isOpen() && (fds[1].revents & POLLOUT)) writeStep();
      if (fds[0].revents) {
        bool const open = control_.fill();
        for (std::string line; control_.lineReady(line);)
          if (!handle(line)) return finish();
        if (!open) return finish();
      }
      answerQuiet();
    }
  }

 private:
  /// One round of the flood: changes while the output has room, then a write.
  void floodStep() {
    auto f = fpga();
    auto b = bogon();
    auto r = controller();
    if (!f || !b) return;
    while (conn_->isOpen() && conn_->out()->hasSufficientBuffer()) {
      U64 const n = ++flooded_;
      f->pollIntervalIs(static_cast<double>(n % 1000) + 0.5);
      if (r) r->descriptionIs(Miv::String8("flood " + std::to_string(n) + std::string(200, 'd')));
      if (n % 2) {
        f->scratchBlockIs("flood", 0x40 + static_cast<U32>(n % 64));
        b->dummyRegisterGpoBlockIs("flood", 0x300)->bitIs(static_cast<U32>(n % 8));
      } else {
        f->scratchBlockDel();
        b->dummyRegisterGpoBlockDel("flood");
      }
    }
    writeStep();
  }

  /// The tops of the replica synced on the connection.
  std::size_t syncedTops() const {
    std::size_t n = 0;
    for (auto const& e : replica_->entities())
      if (conn_ && conn_->isSynced(*e)) ++n;
    return n;
  }
  /// After a read: the first time that syncWanted_ tops are synced, with what it took.
  void noteSynced() {
    if (syncWanted_ == 0 || allSynced_ || !conn_ || syncedTops() < syncWanted_) return;
    allSynced_ = true;
    syncApplied_ = conn_->messagesApplied();
    auto const took = std::chrono::steady_clock::now() - connected_;
    syncUs_ = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
  }

  /// A top entity arrives out of every tree: it has no owner, and no other top's tree (its former
  /// owner's copy, when it was a child that left it) still returns it. What is not so is kept for
  /// the next report.
  void placeAtArrival(Miv::Entity const& e) {
    std::string const what = InvRyxDump::place(&e);
    if (auto const owner = e.parent()) misplaced_.push_back(what + " arrived as a child of " + InvRyxDump::place(owner.ptr()));
    for (auto const& t : replica_->entities()) {
      if (t.ptr() == &e) continue;
      InvRyxDump::Dump d({}, t.ptr());
      InvRyxDump::Writer w(d, 0);
      w.entity("top", t.ptr());
      for (Miv::Entity const* x : w.shown())
        if (x == &e) misplaced_.push_back(what + " arrived while the tree of " + InvRyxDump::place(t.ptr()) + " holds it");
    }
  }

  /// Told within each callback the reactors hear: the one that `closeAt` names closes the
  /// connection.
  void heard() {
    if (closeAfter_ == 0 || --closeAfter_ != 0) return;
    closedByReactor_ = true;
    if (conn_) conn_->close("a reactor closes the connection");
  }

  U64 frames() const {
    return conn_ ? conn_->messagesApplied() + conn_->messagesDropped() + conn_->messagesRefused() : 0;
  }

  /// One step of the messages per step the test asked for, a message at a time, each checked
  /// (see the top of the file). A step ends where the connection's own would: when a readStep
  /// takes no message (nothing complete in the inbox, the socket dry or its step's bytes read).
  void readStep() {
    if (!conn_ || !conn_->isOpen()) return;
    Miv::Ptr<Miv::ByteConnection> const c = conn_;
    // What the application did since (a local change, a write) is no release.
    if (local_ || c->demuxer()->reactors() != boundSeen_) rescan(false);
    for (U32 i = 0; i < perStep_ && c->isOpen(); ++i) {
      U64 const before = frames();
      c->readStep();
      if (c != conn_ || !c->isOpen()) return;
      // A message that released a copy bound nothing besides; one that bound copies released none.
      std::size_t const bound = c->demuxer()->reactors();
      if (bound < boundSeen_) rescan(true);
      else if (bound > boundSeen_) noteBound(bound - boundSeen_);
      noteTurned();
      if (frames() == before) return;
    }
  }

  /// Writes on the connection: what that sends may end the binding of one of the reader's own.
  void writeStep() {
    conn_->writeStep();
    local_ = true;
  }

  /// A copy met: watched for its binding from now on.
  void meet(Miv::Entity const* e) {
    Met& m = met_[e];
    if (m.watch && m.watch->mivNotifier() == e) return;
    m.watch = new Miv::Entity::NotifieeConst;
    m.watch->isWeakReferenceIs(true);
    m.watch->notifierIs(Miv::Ptr<Miv::PtrInterface const>(e));
    m.watch->isRegisteredNotifieeIs(true);
    note(e, m);
  }
  /// Takes `e`'s binding now into `m`.
  void note(Miv::Entity const* e, Met& m) {
    auto const sa = conn_ && conn_->isOpen() ? e->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(conn_->out())) : nullptr;
    m.bound = sa != nullptr;
    if (sa) m.id = sa->entityId().value();
    if (m.bound) unbound_.erase(e);
    else unbound_.insert(e);
  }
  /// After a message that bound `more` copies: those met unbound that are bound now. The search
  /// ends at the last of them; copies met in the message were noted as they came.
  void noteBound(std::size_t more) {
    for (auto it = unbound_.begin(); more != 0 && it != unbound_.end();) {
      Miv::Entity const* const e = *it++;
      Met& m = met_.at(e);
      if (m.watch->mivNotifier() != e) {
        forget(e);
      } else if (note(e, m); m.bound) {
        --more;
      }
    }
    boundSeen_ = conn_->demuxer()->reactors();
  }
  void forget(Miv::Entity const* e) {
    unbound_.erase(e);
    met_.erase(e);
  }
  bool boundHere(Miv::Entity const* e) const {
    return conn_ && conn_->isOpen() && e->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(conn_->out()));
  }

  /// Notes each watched copy's binding; with `check`, a copy whose binding ended since was
  /// released by the message just applied, and is checked.
  void rescan(bool check) {
    std::vector<Miv::Entity const*> released;
    for (auto it = met_.begin(); it != met_.end();) {
      auto const at = it++;
      if (at->second.watch->mivNotifier() != at->first) {
        forget(at->first);  // the copy went
        continue;
      }
      bool const was = at->second.bound;
      note(at->first, at->second);
      if (check && was && !at->second.bound) released.push_back(at->first);
    }
    local_ = false;
    boundSeen_ = conn_ && conn_->isOpen() ? conn_->demuxer()->reactors() : 0;
    if (!released.empty()) checkReleased(released);
  }

  /// No copy holds a released copy as a child or names it by a reference: neither the tops' trees
  /// nor the copies bound outside every tree (with what they own).
  void checkReleased(std::vector<Miv::Entity const*> const& released) {
    auto const isReleased = [&](Miv::Entity const* e) {
      return std::find(released.begin(), released.end(), e) != released.end();
    };
    std::string const at = " at frame " + std::to_string(frames());
    auto const idOf = [this](Miv::Entity const* e) {
      auto const m = met_.find(e);
      return m == met_.end() ? 0ull : m->second.id;
    };
    for (auto const* e : released)
      if (auto const owner = e->parent())
        releaseFaults_.push_back(InvRyxDump::place(e) + at + ": still a child of " + InvRyxDump::place(owner.ptr()) + (boundHere(owner.ptr()) ? " bound" : " unbound") + (isReleased(owner.ptr()) ? " released" : "") + " id " + std::to_string(idOf(e)) + " from " + std::to_string(idOf(owner.ptr())));
    std::vector<Miv::Ptr<Miv::Entity>> roots = replica_->entities();
    for (auto const& [e, m] : met_) {
      if (!m.bound) continue;
      Miv::Entity* const top = const_cast<Miv::Entity*>(InvRyxDump::topOf(e));
      if (std::none_of(roots.begin(), roots.end(), [&](auto const& r) { return r.ptr() == top; })) roots.push_back(top);
    }
    InvRyxDump::Dump d(roots);
    d.onLinkIs([&](Miv::Entity const* from, std::string const& label, Miv::Entity const* to, bool owned) {
      if (owned || !isReleased(to)) return;
      Miv::Entity const* const top = InvRyxDump::topOf(from);
      if (std::any_of(roots.begin(), roots.end(), [&](auto const& r) { return r.ptr() == top; }))
        releaseFaults_.push_back(InvRyxDump::place(to) + at + ": still named by " + InvRyxDump::place(from) + " " +
                                 label + " id " + std::to_string(idOf(to)) + " from " + std::to_string(idOf(from)));
    });
    for (auto const& r : roots) d.show("root", *r);
  }

  /// Each top that turned synced with the message just applied, and its copy's links then.
  void noteTurned() {
    for (auto const& e : replica_->entities()) {
      if (e->name() == Miv::Name("quiet")) continue;
      std::string const key = e->fwkType()->fullTypeName().str() + " " + InvRyxDump::place(e.ptr());
      bool const now = conn_->isSynced(*e);
      bool& was = topSynced_[key];
      if (now && !was) {
        turned_.push_back("turned " + key + " " + std::to_string(frames()));
        for (auto const& l : InvRyxDump::links(*e)) turned_.push_back("holds " + key + " " + l);
      }
      was = now;
    }
    if (turned_.size() > 100000) turned_.clear();  // no step asks: a connect's first sync
  }

  std::vector<std::string> counters() const {
    return {"sent " + std::to_string(conn_ ? conn_->out()->messages() : 0),
            "applied " + std::to_string(conn_ ? conn_->messagesApplied() : 0),
            "dropped " + std::to_string(conn_ ? conn_->messagesDropped() : 0),
            "refused " + std::to_string(conn_ ? conn_->messagesRefused() : 0),
            "lastError " + (conn_ ? conn_->lastError() : std::string())};
  }

  int finish() {
    if (conn_) conn_->close("the peer leaves");
    return 0;
  }

  template <class T>
  Miv::Ptr<T> top(char const* type, char const* name) const {
    return Miv::ptr_cast<T>(replica_->entity(Miv::String8(type), Miv::String8(name)));
  }
  Miv::Ptr<Inventory::UserFpga> fpga() const { return top<Inventory::UserFpga>("Inventory::UserFpga", "fpga0"); }
  Miv::Ptr<Inventory::InvFpgaBogon> bogon() const {
    return top<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon");
  }
  Miv::Ptr<Inventory::PciRyx> controller() const { return top<Inventory::PciRyx>("Inventory::PciRyx", "ryx0"); }
  /// The "ctl" lines of the controller's dump, then the "block" lines of every other top entity
  /// the replica holds (the blocks, and the pins and ports they name) but the FPGA-side trees.
  void controllerLines(std::vector<std::string>& reply) const {
    auto c = controller();
    std::istringstream s(c ? InvRyxDump::dump(*c) : std::string("no controller\n"));
    for (std::string l; std::getline(s, l);) reply.push_back("ctl " + l);
    std::vector<Miv::Ptr<Miv::Entity>> others;
    for (auto const& e : replica_->entities())
      if (e != bogon() && e != fpga() && e != c && e->name() != Miv::Name("quiet")) others.push_back(e);
    std::istringstream blocks(InvRyxTest::blocksDump(others, replica_->entities()));
    for (std::string l; std::getline(blocks, l);) reply.push_back("block " + l);
  }

  bool handle(std::string const& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    local_ = local_ || verb != "synced";  // what a request but the count of synced tops may change
    if (verb == "exit") {
      control_.sendReply({"ok"});
      return false;
    }
    if (verb == "connect") {
      Miv::ConnectionOptions o;
      int writable = 0;
      in >> o.window >> writable >> o.peerName;
      o.writable = writable != 0;
      if (U32 maxMessage = 0; in >> maxMessage) o.maxMessageSize = maxMessage;
      perStep_ = Miv::ByteConnection::defaultMessagesPerStep;
      if (U32 perStep = 0; in >> perStep && perStep != 0) perStep_ = perStep;
      o.messagesPerStep = 1;  // one message a readStep: see readStep()
      try {
        connected_ = std::chrono::steady_clock::now();
        allSynced_ = false;
        conn_ = Miv::ByteConnection::connectTo(path_, o, replica_);
        for (auto& [e, m] : met_) {
          m.bound = false;
          unbound_.insert(e);
        }
        topSynced_.clear();
        control_.sendReply({"ok"});
      } catch (std::exception const& e) {
        control_.sendReply({std::string("error ") + e.what()});
      }
    } else if (verb == "drop") {
      if (conn_) conn_->close("dropped");
      conn_ = nullptr;
      control_.sendReply({"ok"});
    } else if (verb == "reset") {
      reset();
      control_.sendReply({"ok"});
    } else if (verb == "stall" || verb == "resume") {
      stalled_ = verb == "stall";
      control_.sendReply({"ok"});
    } else if (verb == "step") {
      turned_.clear();
      readStep();
      std::vector<std::string> reply = std::exchange(turned_, {});
      for (auto const& f : std::exchange(releaseFaults_, {})) reply.push_back("released " + f);
      for (auto const& e : replica_->entities()) {
        if (e->name() == Miv::Name("quiet")) continue;
        bool const synced = conn_ && conn_->isSynced(*e);
        reply.push_back("synced " + e->fwkType()->fullTypeName().str() + " " + InvRyxDump::place(e.ptr()) +
                        (synced ? " 1" : " 0"));
      }
      reply.push_back("frames " + std::to_string(conn_ ? conn_->messagesApplied() + conn_->messagesDropped() +
                                                             conn_->messagesRefused()
                                                       : 0));
      control_.sendReply(reply);
    } else if (verb == "listen") {
      std::string at;
      in >> at;
      try {
        listener_ = std::make_unique<Miv::Listener>(at);
        control_.sendReply({"ok"});
      } catch (std::exception const& e) {
        control_.sendReply({std::string("error ") + e.what()});
      }
    } else if (verb == "mount") {
      if (!conn_ || !conn_->isOpen()) {
        control_.sendReply({"error not connected"});
        return true;
      }
      own_ = new Inventory::UserFpga("peerFpga");
      own_->pollIntervalIs(2.5);
      conn_->mount(own_);
      control_.sendReply({flush() ? "sent " + std::to_string(conn_->out()->messages()) : "error the output did not empty"});
    } else if (verb == "counters") {
      control_.sendReply(counters());
    } else if (verb == "synced") {
      in >> syncWanted_;
      noteSynced();
      std::vector<std::string> reply = {"synced " + std::to_string(syncedTops()),
                                        "tops " + std::to_string(replica_->entities().size()),
                                        "applied " + std::to_string(conn_ ? conn_->messagesApplied() : 0)};
      if (allSynced_) reply.push_back("all " + std::to_string(syncApplied_) + " " + std::to_string(syncUs_));
      control_.sendReply(reply);
    } else if (verb == "flood") {
      flooding_ = true;
      control_.sendReply({"ok"});
    } else if (verb == "unflood") {
      flooding_ = false;
      std::vector<std::string> reply = {"flooded " + std::to_string(flooded_)};
      for (auto& l : counters()) reply.push_back(std::move(l));
      control_.sendReply(reply);
    } else if (verb == "hold") {
      std::size_t n = 0;
      in >> n;
      auto c = controller();
      if (!c) {
        control_.sendReply({"error nothing received yet"});
        return true;
      }
      InvRyxDump::Dump d({}, c.ptr());
      d.show("controller", *c);
      auto const& shown = d.shown();
      Miv::Entity const* e = shown[n % shown.size()];
      held_.emplace_back(const_cast<Miv::Entity*>(e));
      control_.sendReply({"held " + InvRyxDump::place(e)});
    } else if (verb == "letgo") {
      // What arrived before goes into the next report; what the copies that go hear, here.
      for (auto& h : recorder_.takeHeard()) carried_.push_back(std::move(h));
      held_.clear();
      std::vector<std::string> reply = {"ok"};
      for (auto const& h : recorder_.take()) reply.push_back("heard " + h);
      control_.sendReply(reply);
    } else if (verb == "closeAt") {
      in >> closeAfter_;
      closedByReactor_ = false;
      control_.sendReply({"ok"});
    } else if (verb == "disarm") {
      closeAfter_ = 0;
      control_.sendReply({std::exchange(closedByReactor_, false) ? "closed" : "ok"});
    } else if (verb == "quiet") {
      in >> quietWanted_;
    } else if (verb == "local") {
      control_.sendReply(local(in));
    } else {
      control_.sendReply({"error unknown request " + line});
    }
    return true;
  }

  /// The sentinel's number, once its first announcement on this connection was applied whole: the
  /// copy is made with the type's default poll interval (30), and holds the writer's number only
  /// from its value message on; a copy kept from an earlier connection holds an older one.
  double sentinel() const {
    auto q = top<Inventory::UserFpga>("Inventory::UserFpga", "quiet");
    return q && conn_ && conn_->isSynced(*q) ? q->pollInterval() : -1;
  }

  void answerQuiet() {
    if (quietWanted_ < 0 || sentinel() < quietWanted_) return;
    quietWanted_ = -1;
    auto const waited =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - connected_).count();
    std::vector<std::string> reply;
    auto lines = [&](std::string const& text) {
      std::istringstream s(text);
      for (std::string l; std::getline(s, l);) reply.push_back("dump " + l);
    };
    if (auto b = bogon()) lines(InvRyxTest::dump(*b));
    else reply.push_back("dump no bogon");
    if (auto f = fpga()) lines(InvRyxTest::dump(*f));
    else reply.push_back("dump no fpga0");
    controllerLines(reply);
    std::vector<Miv::Ptr<Miv::Entity>> tops;
    for (auto const& e : replica_->entities())
      if (e->name() != Miv::Name("quiet")) tops.push_back(e);
    auto const shown = InvRyxTest::Recorder::dumpOf(tops);
    auto const names = InvRyxTest::Recorder::namer(shown);
    for (auto& h : recorder_.takeHeard()) carried_.push_back(std::move(h));
    for (auto const& h : std::exchange(carried_, {})) {
      reply.push_back("heard " + h.line(names));
      reply.push_back("heardBy " + std::to_string(h.entity));
    }
    recorder_.watchShown(*shown);
    for (auto const& m : std::exchange(misplaced_, {})) reply.push_back("misplaced " + m);
    for (auto const& f : std::exchange(releaseFaults_, {})) reply.push_back("released " + f);
    turned_.clear();
    for (auto& l : counters()) reply.push_back(std::move(l));
    reply.push_back("waited " + std::to_string(waited));
    control_.sendReply(reply);
  }

  /// Writes what the output holds, waiting for room; false when it does not empty in time.
  bool flush() {
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (conn_ && conn_->isOpen()) {
      writeStep();
      if (!conn_->wantsWrite() && conn_->out()->drained()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{conn_->fd(), POLLOUT, 0};
      ::poll(&p, 1, 100);
    }
    return false;
  }

  std::vector<std::string> local(std::istringstream& in) {
    if (!conn_ || !conn_->isOpen()) return {"error not connected"};
    if (in >> std::ws; in.peek() == 'c') {
      std::string ctl;
      in >> ctl;
      return localController(in);
    }
    auto f = fpga();
    auto b = bogon();
    if (!f || !b) return {"error nothing received yet"};
    auto sc = b->dummySetClearGpoBlock(Miv::Name("sc"));
    std::string action;
    in >> action;
    Miv::Ptr<Miv::Entity> changed;
    try {
      if (action == "poll") {
        double v = 0;
        in >> v;
        f->pollIntervalIs(v);
        changed = f;
      } else if (action == "activeType" && sc) {
        U32 bit = 0, type = 0;
        in >> bit >> type;
        changed = sc->bit(bit);
        if (!changed) return {"error no bit " + std::to_string(bit)};
        sc->bit(bit)->activeTypeIs(Inventory::ActiveTypeInstance(type));
      } else if (action == "resetDel") {
        std::string name;
        in >> name;
        f->resetGpoDel(Miv::String8(name));
        changed = f;
      } else if (action == "bitDel" && sc) {
        U32 bit = 0;
        in >> bit;
        sc->bitDel(bit);
        changed = sc;
      } else if (action == "errorBlockDel") {
        f->errorBlockDel();
        changed = f;
      } else if (action == "marker") {
        // What a hostile reader can send whatever its options say: a transaction marker on an
        // entity the writer mounted.
        std::string name;
        int aid = 0;
        U32 type = 0;
        in >> name >> aid >> type;
        changed = name == "bogon" ? Miv::Ptr<Miv::Entity>(b) : Miv::Ptr<Miv::Entity>(f);
        auto sa = changed->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(conn_->out()));
        if (!sa) return {"error no adapter on " + name};
        sa->sendTransactionMarker(aid, static_cast<Miv::StreamAdapter::AttrTransactionType>(type), 0);
      } else {
        return {"error unknown action " + action};
      }
    } catch (std::exception const& e) {
      return {std::string("error ") + e.what()};
    }
    if (!flush()) return {"error the output did not empty"};
    auto sa = changed->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(conn_->out()));
    return {"sent " + std::to_string(conn_->out()->messages()),
            "hookErrors " + std::to_string(sa ? sa->mivHookErrors() : 0)};
  }

  /// A change of the controller's replica: a value, a reference, a map entry, a member or a single
  /// child, named as in the attribute list.
  std::vector<std::string> localController(std::istringstream& in) {
    auto r = controller();
    if (!r) return {"error nothing received yet"};
    std::string action, name, key;
    in >> action >> name;
    Miv::Ptr<Miv::Entity> changed = r;
    // What arrived before the change goes into the next report.
    for (auto& h : recorder_.takeHeard()) carried_.push_back(std::move(h));
    try {
      if (action == "u32") {
        U32 v = 0;
        in >> v;
        if (name == "romOffset") r->romOffsetIs(v);
        else if (name == "chipId") r->chipIdIs(v);
        else if (name == "interruptIrq") r->interruptIrqIs(v);
        else if (name == "msiRearmOffset") r->msiRearmOffsetIs(v);
        else return {"error no value " + name};
      } else if (action == "text") {
        std::string v;
        in >> v;
        if (name == "description") r->descriptionIs(Miv::String8(v));
        else if (name == "serialNum") r->serialNumIs(Miv::String8(v));
        else return {"error no text " + name};
      } else if (action == "refNull") {
        if (name == "acLossInterruptBit") r->acLossInterruptBitIs(nullptr);
        else if (name == "chassisPowerGoodGpo") r->chassisPowerGoodGpoIs(nullptr);
        else if (name == "pciFpga") r->pciFpgaIs(nullptr);
        else return {"error no reference " + name};
      } else if (action == "entryDel") {
        unsigned k = 0;
        in >> k;
        if (name == "cardPresentGpo") r->cardPresentGpoDel(Fru::SlotId(k));
        else if (name == "psuPresentInterrupt") r->psuPresentInterruptDel(U8(k));
        else return {"error no map " + name};
      } else if (action == "memberDel") {
        in >> key;
        if (name == "ledBlock") r->ledBlockDel(Miv::Name(key));
        else if (name == "satelliteAccess") r->satelliteAccessDel(Miv::Name(key));
        else if (name == "interruptBlock") r->interruptBlockDel(Miv::Name(key));
        else if (name == "userFpga") r->userFpgaDel(Miv::Name(key));
        else if (name == "tempSensor") r->tempSensorDel(Hardware::SensorId(U8(std::stoul(key))));
        else if (name == "spiAccelBlock") r->spiAccelBlockDel(Hardware::KobusAccelId(U8(std::stoul(key))));
        else if (name == "smbusZorlaProxy") r->smbusZorlaProxyDel(Hardware::KobusAccelId(U8(std::stoul(key))));
        else return {"error no collection " + name};
      } else if (action == "childDel") {
        if (name == "watchdogBlock") r->watchdogBlockDel();
        else if (name == "connection") r->connectionDel();
        else if (name == "extResetCauseBlock") r->extResetCauseBlockDel();
        else if (name == "modeControlBlock") r->modeControlBlockDel();
        else return {"error no child " + name};
      } else if (action == "satellite") {
        // A block's own value: pageReg of satelliteAccess[NAME].
        U32 v = 0;
        in >> v;
        auto s = r->satelliteAccess(Miv::Name(name));
        if (!s) return {"error no satelliteAccess " + name};
        s->pageRegIs(v);
        changed = s;
      } else {
        return {"error unknown action " + action};
      }
    } catch (std::exception const& e) {
      return {std::string("error ") + e.what()};
    }
    if (!flush()) return {"error the output did not empty"};
    auto sa = changed->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(conn_->out()));
    std::vector<std::string> reply = {"sent " + std::to_string(conn_->out()->messages()),
                                      "hookErrors " + std::to_string(sa ? sa->mivHookErrors() : 0)};
    for (auto const& h : recorder_.take()) reply.push_back("heard " + h);
    controllerLines(reply);
    return reply;
  }

  Control control_;
  std::string path_;
  Miv::Ptr<Miv::NboAttrLog::Replica> replica_;
  Miv::Ptr<Miv::ByteConnection> conn_;
  InvRyxTest::Recorder recorder_;
  double quietWanted_ = -1;
  bool stalled_ = false;
  bool flooding_ = false;
  U64 flooded_ = 0;
  Miv::Ptr<Inventory::UserFpga> own_;  ///< what "mount" mounted
  std::unique_ptr<Miv::Listener> listener_;
  std::chrono::steady_clock::time_point connected_;
  std::vector<InvRyxTest::Recorder::Heard> carried_;  ///< heard before a local change, not reported yet
  std::vector<std::string> misplaced_;                ///< top entities that arrived inside a tree
  std::vector<Miv::Ptr<Miv::Entity>> held_;            ///< the copies "hold" holds
  std::size_t syncWanted_ = 0;  ///< the tops "synced" waits for; 0: none asked
  bool allSynced_ = false;      ///< that many were synced once since the connect
  U64 syncApplied_ = 0;         ///< the messages applied then
  long long syncUs_ = 0;        ///< microseconds from the connect to then
  U64 closeAfter_ = 0;                                 ///< callbacks left before one closes; 0: none does
  bool closedByReactor_ = false;
  U32 perStep_ = Miv::ByteConnection::defaultMessagesPerStep;  ///< what one step applies at most
  std::map<Miv::Entity const*, Met> met_;
  std::set<Miv::Entity const*> unbound_;  ///< those of met_ not bound when last looked at
  std::size_t boundSeen_ = 0;             ///< the copies bound then
  bool local_ = false;                    ///< the application changed or wrote since
  std::vector<std::string> releaseFaults_;  ///< releases that overtook what let go (see the top)
  std::vector<std::string> turned_;         ///< tops turned synced since the last step, with their links
  std::map<std::string, bool> topSynced_;   ///< each top's isSynced after the last message
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Peer peer(std::atoi(argv[1]), argv[2]);
  return peer.run();
}
