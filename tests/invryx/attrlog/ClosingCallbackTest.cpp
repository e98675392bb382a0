// A callback that the reader runs while it applies a message may close the connection: what it
// was applying stops there, and the closed connection keeps no adapter. A callback may also let go
// of the last handle of its connection, and one that a loop's round runs may destroy the loop or
// its listener: what ran the callback keeps what it still uses. What a loop lets go of as it goes
// may call into the loop, and a listener's callback that refuses a client at every round holds
// back none of the loop's other connections. A writer and a reader joined by a socket in this
// process.
#include <invryx/attrlog/MirrorFixture.h>
#include <invryx/attrlog/OnGone.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/StreamAdapter.h>
#include <process/Recorder.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;

/// Closes the connection at each bit that leaves the block it watches, and counts them.
struct ClosingOnRemoval : RegisterGpoBlock::NotifieeConst {
  Miv::ByteConnection* connection = nullptr;
  int removals = 0;
  void onBit(U32 bitpos) override {
    if (notifier()->bit(bitpos)) return;
    ++removals;
    connection->close("closed by a reactor");
  }
};

Ptr<ClosingOnRemoval> closeOnRemoval(Ptr<RegisterGpoBlock> const& block, Miv::ByteConnection& c) {
  Ptr<ClosingOnRemoval> r = new ClosingOnRemoval;
  r->connection = &c;
  r->isWeakReferenceIs(true);
  r->notifierIs(block);
  r->isRegisteredNotifieeIs(true);
  return r;
}

// Over a reconnect, the end of the bits' pass deletes the bit the writer removed meanwhile; the
// reactor that hears it closes the connection. The bits still there lost their bindings at the
// close, which does not make them bits that the pass did not carry.
TEST(ClosingCallbackTest, ASweepStopsWhenItsConnectionCloses) {
  Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x200);
  for (U32 b = 0; b < 8; ++b) rg->bitIs(b);
  Mirror first;
  first.writer->mount(rg);
  first.pump();
  Ptr<RegisterGpoBlock> const copy = first.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
  ASSERT_TRUE(copy);
  first.reader->close();
  first.writer->close();
  rg->bitDel(0);

  Mirror second({}, {}, first.replica);
  Ptr<ClosingOnRemoval> const closing = closeOnRemoval(copy, *second.reader);
  second.writer->mount(rg);
  second.pump();
  EXPECT_EQ(second.reader->closeReason(), "closed by a reactor");
  EXPECT_EQ(closing->removals, 1) << "the writer removed one bit";
  EXPECT_EQ(copy->bits().members(), 7u);
  EXPECT_FALSE(copy->bit(0));
}

// The replica's arrival callback closes the connection that brought the top entity: no adapter is
// made for it on the closed connection, so none writes the copy's later changes into its output.
TEST(ClosingCallbackTest, AnArrivalThatClosesTheConnectionLeavesNoAdapterOnIt) {
  Miv::ConnectionOptions writable;
  writable.writable = true;
  Ptr<UserFpga> fpga = new UserFpga("fpga0");
  Mirror first(writable, writable);
  first.replica->onArrivalIs([&](Ptr<Entity> const&) { first.reader->close("closed on arrival"); });
  first.writer->mount(fpga);
  first.pump();
  Ptr<UserFpga> const copy = first.received<UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(copy);
  EXPECT_EQ(first.reader->closeReason(), "closed on arrival");
  EXPECT_EQ(first.reader->demuxer()->reactors(), 0u);
  Ptr<Miv::NboAttrLog::Out> const dead = first.reader->out();
  EXPECT_FALSE(copy->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(dead)));

  first.writer->close();
  first.replica->onArrivalIs(nullptr);
  Mirror second(writable, writable, first.replica);
  second.writer->mount(fpga);
  second.pump();
  fpga->pollIntervalIs(5.0);
  second.pump();
  EXPECT_EQ(copy->pollInterval(), 5.0);
  EXPECT_EQ(dead->queued(), 0u) << "a change went into the closed connection's output";
  EXPECT_EQ(second.reader->messagesRefused(), 0u) << second.reader->lastError();
}

// The writer's block goes while the reader's application holds its copy; the copy lets go of
// its bits, and the reactor that hears the first one leave closes the connection. The copy keeps
// the others: nothing more of the release is applied.
TEST(ClosingCallbackTest, AReleaseStopsLettingGoOfChildrenWhenItsConnectionCloses) {
  Mirror m;
  Ptr<PciRyx> ryx = new PciRyx("ryx0");
  {
    Ptr<RegisterGpoBlock> const rg = ryx->registerGpoBlockIs("rg0", 0x200);
    for (U32 b = 0; b < 4; ++b) rg->bitIs(b);
    ryx->chassisPowerGoodGpoIs(rg->bit(2));
  }
  m.writer->mount(ryx);
  m.pump();
  Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(theirs);
  Ptr<RegisterGpoBlock> const block = theirs->registerGpoBlock("rg0");
  ASSERT_TRUE(block);
  Ptr<ClosingOnRemoval> const closing = closeOnRemoval(block, *m.reader);
  ryx->registerGpoBlockDel("rg0");
  m.pump();
  EXPECT_EQ(m.reader->closeReason(), "closed by a reactor");
  EXPECT_EQ(closing->removals, 1);
  EXPECT_EQ(block->bits().members(), 3u);
}

/// Closes the connection at each change of a user FPGA's scratch block, or of a controller's
/// register blocks, and counts them.
struct ClosingOnScratch : UserFpga::NotifieeConst {
  Miv::ByteConnection* connection = nullptr;
  int* calls = nullptr;
  void onScratchBlock() override {
    ++*calls;
    connection->close("closed by a reactor");
  }
};
struct ClosingOnBlock : PciRyx::NotifieeConst {
  Miv::ByteConnection* connection = nullptr;
  int* calls = nullptr;
  void onRegisterGpoBlock(Miv::Name) override {
    ++*calls;
    connection->close("closed by a reactor");
  }
};

template <class R, class E>
Ptr<R> closeOnChange(E& e, Miv::ByteConnection& c, int& calls) {
  Ptr<R> r = new R;
  r->connection = &c;
  r->calls = &calls;
  r->isWeakReferenceIs(true);
  r->notifierIs(Ptr<E>(&e));
  r->isRegisteredNotifieeIs(true);
  return r;
}

// The writer makes a child again, equal to the one it replaces, while the window is full: one
// creation record reaches the reader, whose copy of the old child is still bound under the old
// id. The reader removes that copy to make the new one, and the reactor that hears the removal
// closes the connection: the new child is not made.
TEST(ClosingCallbackTest, AChildMadeAgainIsNotMadeOnceTheRemovalBeforeItClosedTheConnection) {
  struct Case {
    char const* what;
    char const* type;
    std::function<Ptr<Entity>()> make;
    /// Deletes the owner's child and makes an equal one; the old child is returned.
    std::function<Ptr<Entity>(Entity&)> remake;
    std::function<Ptr<Entity>(Entity const&)> child;
    std::function<Ptr<Entity::NotifieeConst>(Entity&, Miv::ByteConnection&, int&)> closing;
  };
  Case const cases[] = {
      {"a single child", "Inventory::UserFpga",
       [] {
         Ptr<UserFpga> f = new UserFpga("fpga0");
         f->scratchBlockIs("scratch", 0x10);
         return Ptr<Entity>(f);
       },
       [](Entity& o) {
         auto& f = static_cast<UserFpga&>(o);
         Ptr<Entity> old = f.scratchBlockDel();
         f.scratchBlockIs("scratch", 0x10);
         return old;
       },
       [](Entity const& o) { return Ptr<Entity>(static_cast<UserFpga const&>(o).scratchBlock()); },
       [](Entity& o, Miv::ByteConnection& c, int& calls) {
         return Ptr<Entity::NotifieeConst>(closeOnChange<ClosingOnScratch>(static_cast<UserFpga&>(o), c, calls));
       }},
      {"a collection member", "Inventory::PciRyx",
       [] {
         Ptr<PciRyx> r = new PciRyx("ryx0");
         r->registerGpoBlockIs("rg0", 0x200);
         return Ptr<Entity>(r);
       },
       [](Entity& o) {
         auto& r = static_cast<PciRyx&>(o);
         Ptr<Entity> old = r.registerGpoBlockDel("rg0");
         r.registerGpoBlockIs("rg0", 0x200);
         return old;
       },
       [](Entity const& o) { return Ptr<Entity>(static_cast<PciRyx const&>(o).registerGpoBlock("rg0")); },
       [](Entity& o, Miv::ByteConnection& c, int& calls) {
         return Ptr<Entity::NotifieeConst>(closeOnChange<ClosingOnBlock>(static_cast<PciRyx&>(o), c, calls));
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m;
    Ptr<Entity> const owner = c.make();
    m.writer->mount(owner);
    m.pump();
    Ptr<Entity> const theirs = m.replica->entity(Miv::String8(c.type), Miv::String8(owner->name()));
    ASSERT_TRUE(theirs && c.child(*theirs));
    int calls = 0;
    Ptr<Entity::NotifieeConst> const closing = c.closing(*theirs, *m.reader, calls);
    m.writer->out()->windowIs(0);
    Ptr<Entity> const old = c.remake(*owner);  // held: the writer sends no release for it
    m.writer->out()->windowIs(Miv::Wire::defaultWindow);
    m.pump();
    EXPECT_EQ(m.reader->closeReason(), "closed by a reactor");
    EXPECT_EQ(calls, 1) << "only the removal was heard";
    EXPECT_FALSE(c.child(*theirs)) << "a child was made after the connection closed";
  }
}

// The arrival callback sets another, here none, while it runs: it runs on to its end, and the
// next arrival is told to nobody.
TEST(ClosingCallbackTest, AnArrivalMaySetAnotherArrivalCallbackWhileItRuns) {
  Mirror m;
  std::string const tag(64, 'x');  // captured by value: the callback's own state
  std::vector<std::string> told;
  m.replica->onArrivalIs([&m, &told, tag](Ptr<Entity> const&) {
    m.replica->onArrivalIs(nullptr);
    told.push_back(tag);
  });
  for (char const* name : {"fpga0", "fpga1"}) {
    m.writer->mount(new UserFpga(name));
    m.pump();
  }
  EXPECT_EQ(told, std::vector<std::string>{tag});
  EXPECT_TRUE(m.replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpga1")));
}

/// Lets go of a connection from inside a callback: at the first callback whose name begins with
/// `heard`, closes it (unless `close` is false) and drops the handle, the last one.
struct LetGo {
  Ptr<CheckedConnection>* handle = nullptr;
  std::string heard;
  bool close = true;
  int calls = 0;
  void told(std::string const& key) {
    if (heard.empty() || key.rfind(heard, 0) != 0 || !*handle) return;
    ++calls;
    if (close) (*handle)->close("closed by a callback");
    *handle = nullptr;
  }
};

/// Moves bytes both ways, as Mirror::pump does, while the reader's handle is held.
void pumpWhileHeld(Mirror& m) {
  for (int i = 0; i < 1000 && m.reader; ++i) {
    m.writer->writeStep();
    m.reader->readStep();
    if (m.reader) m.reader->writeStep();
    m.writer->readStep();
  }
}

/// True once `c` finds its peer's end closed.
bool findsThePeerGone(Miv::ByteConnection& c) {
  for (int i = 0; i < 100 && c.readStep(); ++i) {
  }
  return !c.isOpen();
}

template <class T>
T& as(Entity& e) {
  return static_cast<T&>(e);
}

// A callback that a reader's readStep runs closes the connection and lets go of its last handle,
// or only lets go of it: the step keeps the connection until it returns, and the connection
// closes when it goes. Each kind of callback that a received message runs, on a reactor of the
// application (heard through a recorder on the replica) or the replica's arrival.
TEST(ClosingCallbackTest, ACallbackOfAReadStepMayLetGoOfItsConnection) {
  struct Case {
    char const* what;
    /// The callback that lets go: the beginning of a recorder's line, or "arrival".
    char const* heard;
    std::function<Ptr<Entity>()> make;
    /// The writer's change once the reader holds its tree.
    std::function<void(Entity&, Mirror&)> change;
    /// What the reader's application holds of its copy.
    std::function<Ptr<Entity>(Entity&)> keep = nullptr;
    /// The change is made while the two are apart; the reader connects again, and the second
    /// connection is the one let go of.
    bool again = false;
  };
  auto const fpga = [] {
    Ptr<UserFpga> f = new UserFpga("fpga0");
    f->scratchBlockIs("scratch", 0x10);
    return Ptr<Entity>(f);
  };
  auto const ryx = [] {
    Ptr<PciRyx> r = new PciRyx("ryx0");
    Ptr<RegisterGpoBlock> const rg = r->registerGpoBlockIs("rg0", 0x200);
    for (U32 b = 0; b < 4; ++b) rg->bitIs(b);
    r->chassisPowerGoodGpoIs(rg->bit(2));
    return Ptr<Entity>(r);
  };
  auto const block = [] {
    Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x200);
    for (U32 b = 0; b < 8; ++b) rg->bitIs(b);
    return Ptr<Entity>(rg);
  };
  Case const cases[] = {
      {"a value", "'fpga0' pollInterval", fpga, [](Entity& e, Mirror&) { as<UserFpga>(e).pollIntervalIs(5.0); }},
      {"a member's value", "'ryx0/rg0/'#1 activeType", ryx,
       [](Entity& e, Mirror&) { as<PciRyx>(e).registerGpoBlock("rg0")->bit(1)->activeTypeIs(ActiveType::activeLow); }},
      {"a reference", "'ryx0' chassisPowerGoodGpo", ryx,
       [](Entity& e, Mirror&) { as<PciRyx>(e).chassisPowerGoodGpoIs(as<PciRyx>(e).registerGpoBlock("rg0")->bit(1)); }},
      {"a member made", "'ryx0' registerGpoBlock['rg1']", ryx,
       [](Entity& e, Mirror&) { as<PciRyx>(e).registerGpoBlockIs("rg1", 0x300); }},
      {"a removal", "'ryx0' registerGpoBlock['rg0']", ryx,
       [](Entity& e, Mirror&) { as<PciRyx>(e).registerGpoBlockDel("rg0"); }},
      {"a release", "'rg0' bit[", ryx, [](Entity& e, Mirror&) { as<PciRyx>(e).registerGpoBlockDel("rg0"); },
       [](Entity& copy) { return Ptr<Entity>(as<PciRyx>(copy).registerGpoBlock("rg0")); }},
      {"a sweep's removal", "'rg' bit[0]", block, [](Entity& e, Mirror&) { as<RegisterGpoBlock>(e).bitDel(0); },
       nullptr, true},
      {"the arrival of a child that left its owner", "'fpga0' scratchBlock", fpga,
       [](Entity& e, Mirror& m) {
         // The removal waits in the owner's record: the child's orphan record takes the copy out.
         m.writer->out()->windowIs(0);
         Ptr<Entity> const child = as<UserFpga>(e).scratchBlockDel();
         m.writer->mount(child);
         m.writer->out()->windowIs(Miv::Wire::defaultWindow);
       }},
      {"an arrival", "arrival", fpga, [](Entity&, Mirror& m) { m.writer->mount(new UserFpga("fpga1")); }},
  };
  for (Case const& c : cases) {
    for (bool const close : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (close ? ", closed and let go of" : ", let go of"));
      auto m = std::make_unique<Mirror>();
      LetGo letGo;
      letGo.close = close;
      letGo.handle = &m->reader;
      Recorder heard;
      std::vector<std::string> lines;
      heard.onHeardIs([&] {
        for (Recorder::Heard const& h : heard.takeHeard()) {
          lines.push_back(h.key);
          letGo.told(h.key);
        }
      });
      m->replica->onArrivalIs([&](Ptr<Entity> const&) { letGo.told("arrival"); });
      Ptr<Entity> const top = c.make();
      m->writer->mount(top);
      m->pump();
      Ptr<Entity> const theirs =
          m->replica->entity(Miv::String8(top->fwkType()->fullTypeName()), Miv::String8(top->name()));
      ASSERT_TRUE(theirs);
      heard.watchShown(*Recorder::dumpOf(m->replica->entities()));
      Ptr<Entity> const kept = c.keep ? c.keep(*theirs) : nullptr;
      letGo.heard = c.heard;
      if (c.again) {
        m->reader->close();
        m->writer->close();
      }
      c.change(*top, *m);
      if (c.again) {
        Ptr<Miv::NboAttrLog::Replica> const replica = m->replica;
        m = std::make_unique<Mirror>(Miv::ConnectionOptions{}, Miv::ConnectionOptions{}, replica);
        letGo.handle = &m->reader;
        m->writer->mount(top);
      }
      pumpWhileHeld(*m);
      EXPECT_EQ(letGo.calls, 1) << "heard: " << ::testing::PrintToString(lines);
      EXPECT_FALSE(m->reader);
      EXPECT_TRUE(findsThePeerGone(*m->writer)) << "the reader's end stayed open";
    }
  }
}

// A close lets go of the entities that only the connection held; the reactor that hears one go
// lets go of the connection. The close keeps the connection until it returns, whichever entry
// closed it: the application, or a mount or a writeStep that finds the peer gone.
TEST(ClosingCallbackTest, ACallbackOfACloseMayLetGoOfItsConnection) {
  /// What a case leaves for its close: the entity only the connection holds, the connection to
  /// let go of, and what the writer's application holds.
  struct Set {
    Entity const* held = nullptr;
    Ptr<CheckedConnection>* connection = nullptr;
    std::vector<Ptr<Entity>> kept;
  };
  struct Case {
    char const* what;
    std::function<Set(Mirror&)> setUp;
    std::function<void(Mirror&)> close;
  };
  /// The writer's fpga0, mounted and left to the connection; the reader is gone.
  auto const leftToTheWriter = [](Mirror& m) {
    Ptr<UserFpga> fpga = new UserFpga("fpga0");
    Set s{fpga.ptr(), &m.writer, {}};
    m.writer->mount(fpga);
    m.pump();
    m.reader->close();
    return s;
  };
  Case const cases[] = {
      {"the reader's application closes",
       [](Mirror& m) {
         // The writer removes the child and keeps it: the reader's copy, out of its owner, is held
         // by its binding alone.
         Ptr<UserFpga> fpga = new UserFpga("fpga0");
         fpga->scratchBlockIs("scratch", 0x10);
         m.writer->mount(fpga);
         m.pump();
         Set s{m.received<UserFpga>("Inventory::UserFpga", "fpga0")->scratchBlock().ptr(), &m.reader, {fpga}};
         s.kept.push_back(fpga->scratchBlockDel());
         m.pump();
         return s;
       },
       [](Mirror& m) { m.reader->close("closed by the application"); }},
      {"a mount finds the reader gone", leftToTheWriter, [](Mirror& m) { m.writer->mount(new UserFpga("fpga1")); }},
      {"a writeStep finds the reader gone",
       [&](Mirror& m) {
         Ptr<UserFpga> other = new UserFpga("fpga1");
         m.writer->mount(other);
         Set s = leftToTheWriter(m);
         other->pollIntervalIs(7.0);
         s.kept.push_back(other);
         return s;
       },
       [](Mirror& m) { m.writer->writeStep(); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m;
    Set s = c.setUp(m);
    ASSERT_TRUE(s.held);
    int calls = 0;
    Ptr<OnGone> const gone = onGone(*s.held, [&] {
      ++calls;
      if (!*s.connection) return;
      (*s.connection)->close("closed by a callback");
      *s.connection = nullptr;
    });
    c.close(m);
    EXPECT_EQ(calls, 1) << "the entity the connection held did not go";
    EXPECT_FALSE(*s.connection);
    if (s.connection == &m.reader) {
      EXPECT_TRUE(findsThePeerGone(*m.writer)) << "the reader's end stayed open";
    }
  }
}

// Over a reconnect the writer's top entity was made again with other parameters: the replica's new
// entity replaces its old copy, which nothing else holds, and the reactor that hears the copy go
// closes the connection. The closed connection serves nothing: a third one takes the top.
TEST(ClosingCallbackTest, ATopReplacedByAConnectionThatItsGoingClosesIsServedByNone) {
  Mirror first;
  first.writer->mount(new RegisterGpoBlock("rg", 0x200));
  first.pump();
  first.reader->close();
  first.writer->close();
  int calls = 0;
  Mirror* closing = nullptr;
  Ptr<OnGone> gone;
  {
    Ptr<RegisterGpoBlock> const copy = first.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
    ASSERT_TRUE(copy);
    gone = onGone(*copy, [&] {
      ++calls;
      if (Mirror* m = closing) m->reader->close("closed by a callback");
    });
  }
  Ptr<RegisterGpoBlock> const rg = new RegisterGpoBlock("rg", 0x300);
  {
    Mirror second({}, {}, first.replica);
    closing = &second;
    second.writer->mount(rg);
    second.pump();
    closing = nullptr;
    EXPECT_EQ(calls, 1) << "the old copy did not go";
    EXPECT_EQ(second.reader->closeReason(), "closed by a callback");
  }
  Mirror third({}, {}, first.replica);
  third.writer->mount(rg);
  third.pump();
  EXPECT_EQ(third.reader->messagesRefused(), 0u) << third.reader->lastError();
  Ptr<RegisterGpoBlock> const now = third.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
  ASSERT_TRUE(now);
  EXPECT_EQ(now->offset(), 0x300u);
  EXPECT_TRUE(third.reader->isSynced(*now));
}

// A callback that a loop's round runs destroys the loop, or its listener (after listenerDel), or
// both, or gives the loop other lists (an assignment, a move out of it) and destroys the listener:
// the round ends where the loop went or let go of what it held, and serves no dropped listener.
// An accepted that does so and then throws has its error leave runOnce all the same.
TEST(ClosingCallbackTest, ACallbackOfALoopsRoundMayDestroyTheLoopOrItsListener) {
  struct World {
    std::unique_ptr<Miv::PollLoop> loop = std::make_unique<Miv::PollLoop>();
    std::unique_ptr<Miv::Listener> listener = std::make_unique<Miv::Listener>("127.0.0.1:0");
    int accepted = 0;
    int arrived = 0;
  };
  struct Case {
    char const* what;
    std::function<void(World&)> accepted;
    std::function<void(World&)> arrival;
    int acceptedThen;  ///< accepted connections once the loop is gone or quiet
    int arrivedThen;
    bool loopGone;
    std::size_t connectionsThen = 1;  ///< the loop's, when it lives
    int thrownThen = 0;               ///< errors that left runOnce
  };
  Case const cases[] = {
      {"an accepted destroys the loop", [](World& w) { w.loop.reset(); }, nullptr, 1, 0, true},
      {"an accepted destroys the loop and the listener",
       [](World& w) {
         w.loop.reset();
         w.listener.reset();
       },
       nullptr, 1, 0, true},
      {"an accepted drops its listener and destroys it",
       [](World& w) {
         w.loop->listenerDel(w.listener.get());
         w.listener.reset();
       },
       nullptr, 1, 1, false},
      {"an arrival destroys the loop", nullptr, [](World& w) { w.loop.reset(); }, 2, 1, true},
      // The loop holds no listener and no connection any more: the one accepted is not served.
      {"an accepted assigns the loop an empty one and destroys the listener",
       [](World& w) {
         *w.loop = Miv::PollLoop();
         w.listener.reset();
       },
       nullptr, 1, 0, false, 0},
      {"an accepted assigns the loop a copy of an empty one and destroys the listener",
       [](World& w) {
         Miv::PollLoop const empty;
         *w.loop = empty;
         w.listener.reset();
       },
       nullptr, 1, 0, false, 0},
      {"an accepted moves the loop into another and destroys the listener",
       [](World& w) {
         Miv::PollLoop const taken(std::move(*w.loop));
         w.listener.reset();
       },
       nullptr, 1, 0, false, 0},
      // Each error leaves runOnce, one round at a time: the round accepts no more after one.
      {"an accepted throws", [](World&) { throw std::runtime_error("thrown by accepted"); }, nullptr, 2, 0, false, 0,
       2},
      // The error leaves runOnce, and the round touches nothing of the loop that went.
      {"an accepted destroys the loop and the listener and throws",
       [](World& w) {
         w.loop.reset();
         w.listener.reset();
         throw std::runtime_error("thrown by accepted");
       },
       nullptr, 1, 0, true, 1, 1},
      {"an accepted assigns the loop an empty one, destroys the listener and throws",
       [](World& w) {
         *w.loop = Miv::PollLoop();
         w.listener.reset();
         throw std::runtime_error("thrown by accepted");
       },
       nullptr, 1, 0, false, 0, 1},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    std::string const address = "127.0.0.1:" + std::to_string(w.listener->port());
    Ptr<Miv::NboAttrLog::Replica> const replica = new Miv::NboAttrLog::Replica;
    replica->onArrivalIs([&](Ptr<Entity> const&) {
      ++w.arrived;
      if (c.arrival) c.arrival(w);
    });
    w.loop->listenerIs(w.listener.get(), {}, replica, [&](Ptr<Miv::ByteConnection> const&) {
      ++w.accepted;
      if (c.accepted) c.accepted(w);
    });
    // Two writers wait, each with its FPGA sent: the listener has both to accept in one round.
    std::vector<Ptr<Miv::ByteConnection>> writers;
    for (int k = 0; k < 2; ++k) {
      writers.push_back(Miv::ByteConnection::connectTo(address));
      writers.back()->mount(new UserFpga(Miv::Name("fpga" + std::to_string(k))));
    }
    int thrown = 0;
    for (int round = 0; round < 10 && w.loop; ++round) {
      try {
        w.loop->runOnce(20);
      } catch (std::runtime_error const&) {
        ++thrown;
      }
    }
    EXPECT_EQ(thrown, c.thrownThen);
    EXPECT_EQ(w.accepted, c.acceptedThen);
    EXPECT_EQ(w.arrived, c.arrivedThen);
    EXPECT_EQ(!w.loop, c.loopGone);
    if (w.loop) {
      EXPECT_EQ(w.loop->connections().size(), c.connectionsThen);
    }
  }
}

// A connection closed between rounds leaves the loop at its next round, whatever else the round
// finds: nothing ready, nothing to wait for, or a listener with nothing to accept. It goes, and
// with it the replica only it held and that replica's copy, whose reactor hears it.
TEST(ClosingCallbackTest, AConnectionClosedBetweenRoundsLeavesTheLoopAtItsNextRound) {
  struct Case {
    char const* what;
    bool listens;
    int timeoutMs;
  };
  // A round that waited for its timeout, with a closed connection to let go of, fails the
  // bound on its time below.
  Case const cases[] = {
      {"a round that finds nothing ready and waits for nothing", false, 0},
      {"a round that may wait beside an idle listener", true, 10'000},
      {"a round that may wait, with nothing but the closed connection", false, 10'000},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Miv::Listener listener("127.0.0.1:0");
    Miv::PollLoop loop;
    if (c.listens) loop.listenerIs(&listener, {}, nullptr, nullptr);
    Mirror m;
    m.writer->mount(new UserFpga("fpga0"));
    m.pump();
    Ptr<UserFpga> copy = m.received<UserFpga>("Inventory::UserFpga", "fpga0");
    ASSERT_TRUE(copy);
    bool gone = false;
    Ptr<OnGone> const watch = onGone(*copy, [&] { gone = true; });
    copy = nullptr;
    loop.connectionIs(m.reader);
    m.reader->close("closed between rounds");
    m.reader = nullptr;
    m.replica = nullptr;
    auto const began = std::chrono::steady_clock::now();
    EXPECT_EQ(loop.runOnce(c.timeoutMs), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << "the round waited for its timeout";
    EXPECT_TRUE(loop.connections().empty()) << "the closed connection stayed in the loop";
    EXPECT_TRUE(gone) << "its replica's copy was not let go of";
  }
}

// A loop lets go of what it held, destroyed or assigned an empty one, once its lists are whole:
// the reactor that hears the copy of a reader that only the loop held go calls into the loop with
// the next reader, whose copy's going does the same with a third. What a loop that goes is given
// (a connection, a listener's entry, the lists of another loop) is let go of before the destructor
// returns, and a loop that goes refuses a round by name; a loop assigned an empty one serves it.
TEST(ClosingCallbackTest, WhatALoopLetsGoOfMayCallIntoIt) {
  struct Case {
    char const* what;
    /// What the reactor calls, with the next reader (only the call holds it) and a listener.
    std::function<void(Miv::PollLoop&, Ptr<Miv::ByteConnection> const&, Miv::Listener&)> call;
    /// Whether the loop keeps the next reader's replica, when it was assigned an empty one.
    bool keeps;
    char const* refusedByOneThatGoes = nullptr;
  };
  Case const cases[] = {
      {"gives it a connection, taking the lost one's place",
       [](Miv::PollLoop& loop, Ptr<Miv::ByteConnection> const& next, Miv::Listener&) { loop.connectionIs(next); },
       true},
      {"gives it a listener with the connection's replica",
       [](Miv::PollLoop& loop, Ptr<Miv::ByteConnection> const& next, Miv::Listener& l) {
         loop.listenerIs(&l, {}, next->replica(), nullptr);
       },
       true},
      {"assigns it a loop that holds a connection",
       [](Miv::PollLoop& loop, Ptr<Miv::ByteConnection> const& next, Miv::Listener&) {
         Miv::PollLoop other;
         other.connectionIs(next);
         loop = std::move(other);
       },
       true},
      {"gives it a connection and a listener and drops the listener",
       [](Miv::PollLoop& loop, Ptr<Miv::ByteConnection> const& next, Miv::Listener& l) {
         loop.connectionIs(next);
         loop.listenerIs(&l, {}, nullptr, nullptr);
         loop.listenerDel(&l);
         EXPECT_TRUE(loop.connections() == std::vector<Ptr<Miv::ByteConnection>>{next});
       },
       true},
      {"runs a round", [](Miv::PollLoop& loop, Ptr<Miv::ByteConnection> const&, Miv::Listener&) { loop.runOnce(0); },
       false, "PollLoop::runOnce: the loop is being destroyed"},
  };
  constexpr int readers = 3;
  for (bool const destroyed : {true, false}) {
    for (Case const& c : cases) {
      SCOPED_TRACE(std::string(destroyed ? "a loop destroyed: " : "a loop assigned an empty one: ") + c.what);
      Miv::Listener listener("127.0.0.1:0");
      auto loop = std::make_unique<Miv::PollLoop>();
      Miv::PollLoop* const held = loop.get();
      Mirror m[readers];
      Ptr<Miv::ByteConnection> next[readers];
      Ptr<OnGone> watch[readers];
      bool gone[readers] = {};
      std::vector<std::string> refused;
      for (int k = 0; k < readers; ++k) {
        Miv::Name const name("fpga" + std::to_string(k));
        m[k].writer->mount(new UserFpga(name));
        m[k].pump();
        watch[k] = onGone(*m[k].received<UserFpga>("Inventory::UserFpga", name.str().c_str()), [&, k] {
          gone[k] = true;
          if (k + 1 == readers) return;
          try {
            c.call(*held, std::exchange(next[k + 1], nullptr), listener);
          } catch (std::exception const& e) {
            refused.emplace_back(e.what());
          }
        });
        next[k] = m[k].reader;
        m[k].reader = nullptr;
        m[k].replica = nullptr;
      }
      // The first writer's end after its reader: the list goes on past the connection that goes.
      loop->connectionIs(std::exchange(next[0], nullptr));
      loop->connectionIs(m[0].writer);
      if (destroyed) {
        loop.reset();
      } else {
        *loop = Miv::PollLoop();
      }
      EXPECT_TRUE(gone[0]) << "the loop did not let go of its reader";
      if (destroyed && c.refusedByOneThatGoes) {
        EXPECT_EQ(refused, std::vector<std::string>(readers - 1, c.refusedByOneThatGoes));
      } else {
        EXPECT_TRUE(refused.empty()) << refused.front();
      }
      bool const kept = !destroyed && c.keeps;
      for (int k = 1; k < readers; ++k) {
        EXPECT_EQ(gone[k], !kept) << "reader " << k << ": "
                                  << (kept ? "the loop let go of what it was given" : "what the loop was given stayed");
      }
      loop.reset();
      for (int k = 1; k < readers; ++k) EXPECT_TRUE(gone[k]) << "reader " << k << " did not go with the loop";
    }
  }
}

// A client refused at every round by an accepted that throws, or that closes it, holds back none
// of the loop's other connections: each round serves them and lets go of the closed ones, and
// then the error leaves runOnce. A reader whose copy is at 30 while its writer sent 100, and a
// closed connection whose copy only its replica holds, beside a listener with a client waiting at
// each of the rounds.
TEST(ClosingCallbackTest, AnAcceptedThatRefusesAClientAtEveryRoundHoldsBackNoOtherConnection) {
  struct Case {
    char const* what;
    std::function<void(Miv::ByteConnection&)> refuse;
    bool throws;
  };
  Case const cases[] = {
      {"by throwing a std::exception", [](Miv::ByteConnection&) { throw std::runtime_error("refused by accepted"); },
       true},
      {"by throwing something else", [](Miv::ByteConnection&) { throw 7; }, true},
      {"by closing it", [](Miv::ByteConnection& client) { client.close("refused by accepted"); }, false},
  };
  constexpr int rounds = 5;
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Miv::Listener listener("127.0.0.1:0");
    std::string const address = "127.0.0.1:" + std::to_string(listener.port());
    Miv::PollLoop loop;
    int accepted = 0;
    loop.listenerIs(&listener, {}, nullptr, [&](Ptr<Miv::ByteConnection> const& client) {
      ++accepted;
      c.refuse(*client);
    });
    Mirror served;
    Ptr<UserFpga> const fpga = new UserFpga("fpga0");
    fpga->pollIntervalIs(30);
    served.writer->mount(fpga);
    served.pump();
    Ptr<UserFpga> const copy = served.received<UserFpga>("Inventory::UserFpga", "fpga0");
    ASSERT_TRUE(copy);
    loop.connectionIs(served.reader);
    fpga->pollIntervalIs(100);
    served.writer->writeStep();
    Mirror closed;
    closed.writer->mount(new UserFpga("fpga1"));
    closed.pump();
    bool gone = false;
    Ptr<OnGone> const watch = onGone(*closed.received<UserFpga>("Inventory::UserFpga", "fpga1"), [&] { gone = true; });
    loop.connectionIs(closed.reader);
    closed.reader->close("closed between rounds");
    closed.reader = nullptr;
    closed.replica = nullptr;
    std::vector<Ptr<Miv::ByteConnection>> clients;
    int thrown = 0;
    for (int round = 0; round < rounds; ++round) {
      clients.push_back(Miv::ByteConnection::connectTo(address));
      try {
        loop.runOnce(1000);
      } catch (...) {
        ++thrown;
      }
    }
    EXPECT_EQ(accepted, rounds);
    EXPECT_EQ(thrown, c.throws ? rounds : 0);
    EXPECT_EQ(copy->pollInterval(), 100.0) << "the reader was not served";
    EXPECT_EQ(served.reader->messagesRefused(), 0u) << served.reader->lastError();
    EXPECT_TRUE(gone) << "the closed connection's copy was not let go of";
    EXPECT_TRUE(loop.connections() == std::vector<Ptr<Miv::ByteConnection>>{served.reader})
        << "the loop holds " << loop.connections().size() << " connections, not its open reader alone";
  }
}

// Nor does it hold back another listener's client: a listener whose accept fails at every round,
// its accepted throwing or the system refusing the connection (options it does not take), listed
// before one with a client waiting. Each round begins at the next listener, so the waiting client
// is accepted within as many rounds as the loop has listeners.
TEST(ClosingCallbackTest, AListenerRefusingAtEveryRoundHoldsBackNoOtherListener) {
  struct Case {
    char const* what;
    Miv::ConnectionOptions options;
    Miv::PollLoop::Accepted accepted;
  };
  Miv::ConnectionOptions refusedBySystem;
  refusedBySystem.keepaliveIdleSeconds = 0;
  Case const cases[] = {
      {"its accepted throws", {}, [](Ptr<Miv::ByteConnection> const&) { throw std::runtime_error("refused"); }},
      {"the system refuses its connections", refusedBySystem, nullptr},
  };
  constexpr int rounds = 6;
  constexpr int listeners = 2;
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Miv::Listener refusing("127.0.0.1:0"), other("127.0.0.1:0");
    Miv::PollLoop loop;
    loop.listenerIs(&refusing, c.options, nullptr, c.accepted);
    int acceptedAtRound = -1;
    int round = 0;
    loop.listenerIs(&other, {}, nullptr, [&](Ptr<Miv::ByteConnection> const&) { acceptedAtRound = round; });
    Ptr<Miv::ByteConnection> const waiting =
        Miv::ByteConnection::connectTo("127.0.0.1:" + std::to_string(other.port()));
    std::vector<Ptr<Miv::ByteConnection>> refused;
    int thrown = 0;
    for (round = 0; round < rounds; ++round) {
      refused.push_back(Miv::ByteConnection::connectTo("127.0.0.1:" + std::to_string(refusing.port())));
      try {
        loop.runOnce(1000);
      } catch (...) {
        ++thrown;
      }
    }
    EXPECT_GE(acceptedAtRound, 0) << "the other listener's client waited through every round";
    EXPECT_LT(acceptedAtRound, listeners);
    EXPECT_EQ(thrown, rounds) << "one error of the refusing listener leaves each round";
  }
}

// A copy of a loop serves its listeners under entries of its own: a listener that the copy drops
// is still the original's, which accepts from it.
TEST(ClosingCallbackTest, ACopyOfALoopDropsItsOwnListenersOnly) {
  Miv::Listener listener("127.0.0.1:0");
  Miv::PollLoop loop;
  int accepted = 0;
  loop.listenerIs(&listener, {}, nullptr, [&](Ptr<Miv::ByteConnection> const&) { ++accepted; });
  Miv::PollLoop copy = loop;
  copy.listenerDel(&listener);
  Ptr<Miv::ByteConnection> const writer =
      Miv::ByteConnection::connectTo("127.0.0.1:" + std::to_string(listener.port()));
  for (int round = 0; round < 10 && accepted == 0; ++round) loop.runOnce(20);
  EXPECT_EQ(accepted, 1) << "the copy's listenerDel dropped the original's listener";
  EXPECT_EQ(loop.connections().size(), 1u);
}

}  // namespace
