// What a callback of the application may call back in. Each kind of callback that a connection
// or a loop runs calls each entry of the connection layer: the entry works from there, or refuses
// the call with an error that names it and changes nothing. Either way no frame is applied twice
// or lost, and nothing reads freed memory. A writer stepped by hand, a reader that a loop's
// listener accepts and the loop serves, another reader on the same replica stepped by hand, and a
// connection of its own for a callback to hand to the loop.
#include <invryx/attrlog/MirrorFixture.h>
#include <invryx/attrlog/OnGone.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <invryx/attrlog/fpga/UserFpga.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::ByteConnection;
using Miv::Entity;
using Miv::Ptr;

/// The poll intervals the writer sends after what makes the callback run, each a frame of its own.
constexpr int changes = 10;
constexpr double firstInterval = 101;

/// Hears a user FPGA's copy: the intervals the writer sends, and the scratch block's removal.
struct Heard : UserFpga::NotifieeConst {
  std::vector<double> intervals;
  std::function<void()> atFirst;    ///< told at the first interval
  std::function<void()> atRemoval;  ///< told when the scratch block goes
  void onPollInterval() override {
    double const v = notifier()->pollInterval();
    if (v < firstInterval) return;  // the announcement's own value
    intervals.push_back(v);
    if (intervals.size() == 1 && atFirst) atFirst();
  }
  void onScratchBlock() override {
    if (!notifier()->scratchBlock() && atRemoval) atRemoval();
  }
};

enum class Kind { change, removal, release, arrival, accepted };

struct Stage {
  std::unique_ptr<Miv::PollLoop> loop = std::make_unique<Miv::PollLoop>();
  Miv::Listener listener{"127.0.0.1:0"};
  Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Ptr<UserFpga> fpga = new UserFpga("fpga0");
  Ptr<ByteConnection> writer;
  Ptr<ByteConnection> reader;  ///< the one the listener accepted, served by the loop
  Ptr<Heard> heard;            ///< on the reader's copy
  /// A second reader on the replica, stepped by hand, with its writer's changes waiting.
  Mirror other{{}, {}, replica};
  /// A connection with a replica of its own, for a callback to hand to the loop; and one more.
  std::unique_ptr<Mirror> added = std::make_unique<Mirror>();
  Mirror spare;
  /// A top of the reader's side, for a callback to mount on the reader.
  Ptr<UserFpga> ours = new UserFpga("fpgaR");
  Ptr<OnGone> addedGone;
  Ptr<OnGone> scratchGone;
  std::function<void(Stage&)> armed;  ///< what the callback calls, once
  std::vector<std::string> refused;   ///< the errors of the calls it made
  std::vector<std::string> escaped;   ///< what left a round
  std::vector<int> counted;           ///< what a stateful arrival callback counted
  double otherHeard = 0;              ///< the other reader's interval after the callback stepped it
  bool accepted = false;              ///< whether the listener accepted the reader

  explicit Stage(Kind kind) {
    fpga->scratchBlockIs("scratch", 0x10);
    replica->onArrivalIs([this, kind](Ptr<Entity> const& e) {
      attach(e);
      if (kind == Kind::arrival) fire();
    });
    loop->listenerIs(&listener, {}, replica, [this, kind](Ptr<ByteConnection> const& c) {
      reader = c;
      accepted = true;
      if (kind == Kind::accepted) fire();
    });
    Ptr<UserFpga> const fpga1 = new UserFpga("fpga1");
    other.writer->mount(fpga1);
    other.pump();
    for (int k = 0; k < changes; ++k) fpga1->pollIntervalIs(firstInterval + k);
    other.writer->writeStep();
    added->writer->mount(new UserFpga("fpgaB"));
    added->pump();
  }

  void attach(Ptr<Entity> const& e) {
    if (heard || e->name() != Miv::Name("fpga0")) return;
    heard = new Heard;
    heard->isWeakReferenceIs(true);
    heard->notifierIs(e);
    heard->isRegisteredNotifieeIs(true);
  }
  void fire() {
    if (auto const call = std::exchange(armed, nullptr)) call(*this);
  }
  void attempt(std::function<void()> const& call) {
    try {
      call();
    } catch (std::exception const& e) {
      refused.emplace_back(e.what());
    }
  }
  Ptr<UserFpga> copy() const {
    return Miv::ptr_cast<UserFpga>(replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpga0")));
  }

  void connect() {
    writer = ByteConnection::connectTo("127.0.0.1:" + std::to_string(listener.port()));
    writer->mount(fpga);
  }
  void send() {
    for (int k = 0; k < changes; ++k) fpga->pollIntervalIs(firstInterval + k);
    writer->writeStep();
  }
  /// Rounds of the loop, or steps by hand once it is gone, until `done`, or the reader closed or
  /// refused a message (it hears no more of that top).
  void drive(std::function<bool()> const& done) {
    for (int round = 0; round < 2000; ++round) {
      if (loop) {
        try {
          loop->runOnce(1);
        } catch (std::exception const& e) {
          escaped.emplace_back(e.what());
          return;
        }
      } else if (reader) {
        reader->readStep();
      }
      writer->writeStep();
      if ((accepted && !reader) || (reader && (!reader->isOpen() || reader->messagesRefused() > 0)) || done()) return;
    }
  }
  bool allHeard() const { return heard && heard->intervals.size() >= std::size_t(changes); }
};

struct Action {
  char const* what;
  std::function<void(Stage&)> call;
  /// The entry an error names when the call is refused; null when it works from every callback.
  char const* refusal = nullptr;
  /// Whether a listener's `accepted`, which no step of the reader runs, is refused it as well.
  bool refusedInAccepted = false;
  bool closes = false;
  std::function<void(Stage&, Kind)> check = nullptr;
  /// Whether the call, which a listener's `accepted` makes before anything arrived, has the reader
  /// mount a top: a side that mounted takes no orphan record from a read-only peer, so the reader
  /// refuses the writer's and hears nothing of it.
  bool mountsInAccepted = false;
};

char const* kindName(Kind k) {
  switch (k) {
    case Kind::change:
      return "a reactor on a received copy";
    case Kind::removal:
      return "a removal's reactor";
    case Kind::release:
      return "a release's reactor";
    case Kind::arrival:
      return "the arrival callback";
    case Kind::accepted:
      return "a listener's accepted";
  }
  return "";
}

/// Hands the stage's spare connection to the loop and closes it, lets go of it; its replica's copy
/// goes with it, and the copy's reactor calls `then`.
void addCloseAndLetGo(Stage& s, std::function<void(Stage&)> then) {
  Ptr<Entity> const copyB = s.added->replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpgaB"));
  ASSERT_TRUE(copyB);
  s.addedGone = onGone(*copyB, [&s, then] { then(s); });
  s.loop->connectionIs(s.added->reader);
  s.added->reader->close("closed by a callback");
  s.added.reset();
}

TEST(CallbackReentryTest, EachEntryWorksFromEachCallbackOrRefusesByName) {
  Action const actions[] = {
      {"its own connection's readStep", [](Stage& s) { s.attempt([&] { s.reader->readStep(); }); },
       "ByteConnection::readStep"},
      {"its own connection's writeStep", [](Stage& s) { s.attempt([&] { s.reader->writeStep(); }); },
       "ByteConnection::writeStep"},
      {"its own connection's mount", [](Stage& s) { s.attempt([&] { s.reader->mount(s.ours); }); },
       "ByteConnection::mount", false, false,
       [](Stage& s, Kind kind) {
         // A refused mount leaves nothing of the top on the connection; from `accepted` it mounts.
         ASSERT_TRUE(s.reader);
         bool const mounted = bool(s.ours->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(s.reader->out())));
         EXPECT_EQ(mounted, kind == Kind::accepted);
         if (kind != Kind::accepted) return;
         EXPECT_EQ(s.reader->messagesRefused(), 1u);
         EXPECT_NE(s.reader->lastError().find("orphan record"), std::string::npos) << s.reader->lastError();
       },
       true},
      {"another connection's readStep, on the same replica",
       [](Stage& s) {
         s.attempt([&] { s.other.reader->readStep(); });
         s.otherHeard = s.other.received<UserFpga>("Inventory::UserFpga", "fpga1")->pollInterval();
       },
       nullptr, false, false,
       [](Stage& s, Kind) {
         EXPECT_EQ(s.otherHeard, firstInterval + changes - 1) << "the other step applied nothing";
       }},
      {"the loop's runOnce", [](Stage& s) { s.attempt([&] { s.loop->runOnce(0); }); }, "PollLoop::runOnce", true},
      {"a close", [](Stage& s) { s.reader->close("closed by a callback"); }, nullptr, false, true},
      {"a close and letting go of the last handle",
       [](Stage& s) {
         s.reader->close("closed by a callback");
         s.reader = nullptr;
       },
       nullptr, false, true},
      {"adding a connection to the loop, closing it and letting go: its copy's reactor destroys the loop",
       [](Stage& s) { addCloseAndLetGo(s, [](Stage& s) { s.loop.reset(); }); }, nullptr, false, false,
       [](Stage& s, Kind) { EXPECT_FALSE(s.loop); }},
      {"adding a connection to the loop, closing it and letting go: its copy's reactor adds another",
       [](Stage& s) { addCloseAndLetGo(s, [](Stage& s) { s.loop->connectionIs(s.spare.reader); }); }, nullptr, false,
       false,
       [](Stage& s, Kind) {
         ASSERT_TRUE(s.loop);
         EXPECT_EQ(s.loop->connections().back(), s.spare.reader);
       }},
      {"destroying the loop", [](Stage& s) { s.loop.reset(); }, nullptr, false, false,
       [](Stage& s, Kind) { EXPECT_FALSE(s.loop); }},
      {"setting a stateful arrival callback",
       [](Stage& s) {
         s.replica->onArrivalIs([&s, n = 0](Ptr<Entity> const& e) mutable {
           s.attach(e);
           s.counted.push_back(++n);
         });
       },
       nullptr, false, false,
       [](Stage& s, Kind) {
         for (char const* name : {"fpga2", "fpga3"}) {
           s.writer->mount(new UserFpga(name));
           s.drive([&] { return bool(s.replica->entity(Miv::String8("Inventory::UserFpga"), Miv::String8(name))); });
         }
         ASSERT_GE(s.counted.size(), 2u);
         for (std::size_t k = 0; k < s.counted.size(); ++k) EXPECT_EQ(s.counted[k], int(k) + 1) << "its state was lost";
       }},
      {"throwing", [](Stage&) { throw std::runtime_error("thrown by a callback"); }, nullptr, false, false,
       [](Stage& s, Kind kind) {
         if (kind == Kind::accepted) {
           // The connection that `accepted` refused by throwing is not served; the error leaves
           // the round, and the loop goes on.
           EXPECT_EQ(s.escaped, std::vector<std::string>{"thrown by a callback"});
           ASSERT_TRUE(s.loop);
           EXPECT_TRUE(s.loop->connections().empty());
           return;
         }
         EXPECT_TRUE(s.escaped.empty()) << s.escaped.front();
         if (kind != Kind::arrival) return;
         // The arrival callback's error is counted and named; the top is taken as if it returned.
         EXPECT_EQ(s.reader->callbackErrors(), 1u);
         EXPECT_NE(s.reader->lastError().find("thrown by a callback"), std::string::npos) << s.reader->lastError();
         EXPECT_EQ(s.reader->messagesRefused(), 0u) << s.reader->lastError();
         Ptr<UserFpga> const copy = s.copy();
         ASSERT_TRUE(copy);
         EXPECT_TRUE(s.reader->isSynced(*copy));
       }},
  };
  for (Kind const kind : {Kind::change, Kind::removal, Kind::release, Kind::arrival, Kind::accepted}) {
    for (Action const& a : actions) {
      SCOPED_TRACE(std::string(kindName(kind)) + " calls " + a.what);
      Stage s(kind);
      Ptr<Entity> keptScratch;
      if (kind == Kind::arrival || kind == Kind::accepted) {
        s.armed = a.call;
        s.connect();
        s.send();
      } else {
        s.connect();
        s.drive([&] { return s.copy() && s.reader->isSynced(*s.copy()); });
        ASSERT_TRUE(s.copy() && s.heard);
        if (kind == Kind::change) s.heard->atFirst = [&s] { s.fire(); };
        if (kind == Kind::removal) s.heard->atRemoval = [&s] { s.fire(); };
        if (kind == Kind::release) {
          // The writer keeps the scratch block it removed: the reader's copy, out of its owner, is
          // held by its binding alone, until the writer lets go of it and releases it.
          s.scratchGone = onGone(*s.copy()->scratchBlock(), [&s] { s.fire(); });
          keptScratch = s.fpga->scratchBlockDel();
          s.writer->writeStep();
          s.drive([&] { return !s.copy()->scratchBlock(); });
          ASSERT_FALSE(s.copy()->scratchBlock());
          keptScratch = nullptr;
          s.writer->writeStep();  // the release goes before the intervals
        }
        s.armed = a.call;
        if (kind == Kind::removal) keptScratch = s.fpga->scratchBlockDel();
        s.send();
      }
      s.drive([&] { return s.allHeard(); });
      EXPECT_FALSE(s.armed) << "the callback did not run";

      bool const refusedHere = a.refusal && (kind != Kind::accepted || a.refusedInAccepted);
      if (refusedHere) {
        EXPECT_EQ(s.refused.size(), 1u) << "the call was not refused";
        for (std::string const& e : s.refused) {
          EXPECT_NE(e.find(a.refusal), std::string::npos) << e;
          EXPECT_NE(e.find("callback"), std::string::npos) << e;
        }
      } else {
        EXPECT_TRUE(s.refused.empty()) << s.refused.front();
      }
      bool const servedNoMore =
          a.closes || (kind == Kind::accepted && (a.mountsInAccepted || std::string(a.what) == "throwing"));
      if (a.closes) {
        EXPECT_TRUE(!s.reader || s.reader->closeReason() == "closed by a callback");
      }
      // Each interval once, in order: all of them unless the reader closed.
      std::vector<double> want;
      for (int k = 0; k < changes; ++k) want.push_back(firstInterval + k);
      std::vector<double> const got = s.heard ? s.heard->intervals : std::vector<double>{};
      if (servedNoMore) {
        ASSERT_LE(got.size(), want.size());
        EXPECT_EQ(got, std::vector<double>(want.begin(), want.begin() + got.size()));
      } else {
        EXPECT_EQ(got, want);
        EXPECT_TRUE(s.reader && s.reader->isOpen()) << (s.reader ? s.reader->closeReason() : "let go of");
        if (s.reader) {
          EXPECT_EQ(s.reader->messagesRefused(), 0u) << s.reader->lastError();
        }
      }
      if (a.check) a.check(s, kind);
      if (s.loop) {
        s.loop->runOnce(0);
        for (Ptr<ByteConnection> const& c : s.loop->connections()) EXPECT_TRUE(c->isOpen()) << "a closed one stayed";
      }
    }
  }
}

// A reader stepped by hand that a loop serves as well: its arrival callback runs the loop's round
// while more bytes wait for the reader, and the round passes over the reader, whose own step runs
// it. The step goes on, and each frame applies once, in order.
TEST(CallbackReentryTest, ARoundRunFromAStepOfAConnectionItServesPassesOverIt) {
  Mirror m;
  Miv::PollLoop loop;
  loop.connectionIs(m.reader);
  Ptr<UserFpga> const fpga = new UserFpga("fpga0");
  Ptr<Heard> heard;
  std::vector<std::string> errors;
  int rounds = 0;
  m.replica->onArrivalIs([&](Ptr<Entity> const& e) {
    heard = new Heard;
    heard->isWeakReferenceIs(true);
    heard->notifierIs(e);
    heard->isRegisteredNotifieeIs(true);
    fpga->pollIntervalIs(firstInterval + changes);
    m.writer->writeStep();  // the reader's socket has bytes for the round to see
    try {
      loop.runOnce(0);
      ++rounds;
    } catch (std::exception const& error) {
      errors.emplace_back(error.what());
    }
  });
  m.writer->mount(fpga);
  for (int k = 0; k < changes; ++k) fpga->pollIntervalIs(firstInterval + k);
  m.pump();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(rounds, 1);
  ASSERT_TRUE(heard);
  std::vector<double> want;
  for (int k = 0; k <= changes; ++k) want.push_back(firstInterval + k);
  EXPECT_EQ(heard->intervals, want);
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_EQ(m.reader->callbackErrors(), 0u) << m.reader->lastError();
}

// A connection that no handle holds, by value in the application's object or by a
// std::unique_ptr: its entries hold it only while a handle counts it, and it never frees itself.
TEST(CallbackReentryTest, AConnectionThatNoHandleHoldsWorks) {
  struct Case {
    char const* what;
    std::function<ByteConnection&(int fd)> make;
  };
  std::optional<ByteConnection> byValue[2];
  std::unique_ptr<ByteConnection> unique[2];
  int made = 0;
  Case const cases[] = {
      {"held by value",
       [&](int fd) -> ByteConnection& { return byValue[made++ % 2].emplace(fd, Miv::ConnectionOptions{}); }},
      {"held by a unique_ptr",
       [&](int fd) -> ByteConnection& {
         unique[made % 2] = std::make_unique<ByteConnection>(fd, Miv::ConnectionOptions{});
         return *unique[made++ % 2];
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ByteConnection& writer = c.make(fds[0]);
    ByteConnection& reader = c.make(fds[1]);
    writer.out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
    reader.out()->sideIs(Miv::NboAttrLog::Out::Side::accepting);
    Ptr<UserFpga> const fpga = new UserFpga("fpga0");
    writer.mount(fpga);
    for (int k = 0; k < 3; ++k) {
      fpga->pollIntervalIs(k + 1.0);
      writer.writeStep();
      reader.readStep();
      reader.writeStep();
      writer.readStep();
    }
    Ptr<UserFpga> const copy =
        Miv::ptr_cast<UserFpga>(reader.replica()->entity(Miv::String8("Inventory::UserFpga"), Miv::String8("fpga0")));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pollInterval(), 3.0);
    EXPECT_TRUE(reader.isSynced(*copy));
    EXPECT_EQ(reader.references(), 0u);
    writer.close();
    EXPECT_FALSE(reader.readStep());
    EXPECT_EQ(reader.closeReason(), "the peer closed the connection");
  }
}

/// Throws at each interval the writer sends, and its exception handler throws too, what `thrown`
/// throws.
struct ThrowingTwice : UserFpga::NotifieeConst {
  std::function<void()> thrown;
  int told = 0;
  void onPollInterval() override {
    if (notifier()->pollInterval() < firstInterval) return;  // the announcement's own value
    ++told;
    throw std::runtime_error("the reactor throws");
  }
  using UserFpga::NotifieeConst::onNotificationException;
  void onNotificationException(Miv::AttributeId) override { thrown(); }
};

// A reactor whose exception handler throws, a std::exception or anything else, is taken as one
// that throws: the reactor after it hears each change, each message is applied once and counted
// as applied, each error counted and named, and no frame waits unseen, stepped by hand as under a
// loop. A reader that applies one message a step, with the writer's changes waiting together.
TEST(CallbackReentryTest, AReactorWhoseExceptionHandlerThrowsIsTakenAsOneThatThrows) {
  struct Thrown {
    char const* what;
    std::function<void()> thrown;
    char const* named;  ///< what the connection's lastError says
  };
  Thrown const throws[] = {
      {"a std::exception", [] { throw std::runtime_error("the reactor's handler throws"); },
       "threw: the reactor's handler throws"},
      {"an int", [] { throw 7; }, "threw"},
  };
  constexpr int sent = 5;
  for (Thrown const& t : throws) {
    for (bool const underLoop : {false, true}) {
      SCOPED_TRACE(std::string(t.what) + (underLoop ? ", under a loop" : ", stepped by hand"));
      Mirror m;
      Ptr<UserFpga> const fpga = new UserFpga("fpga0");
      m.writer->mount(fpga);
      m.pump();
      Ptr<UserFpga> const copy = m.received<UserFpga>("Inventory::UserFpga", "fpga0");
      ASSERT_TRUE(copy);
      Ptr<ThrowingTwice> const first = new ThrowingTwice;
      first->thrown = t.thrown;
      Ptr<Heard> const second = new Heard;
      for (Ptr<UserFpga::NotifieeConst> const& r :
           {Ptr<UserFpga::NotifieeConst>(first), Ptr<UserFpga::NotifieeConst>(second)}) {
        r->notifierIs(copy);
        r->isRegisteredNotifieeIs(true);
      }
      U64 const appliedBefore = m.reader->messagesApplied();
      for (int k = 0; k < sent; ++k) fpga->pollIntervalIs(firstInterval + k);
      m.writer->writeStep();
      Miv::PollLoop loop;
      if (underLoop) loop.connectionIs(m.reader);
      int escaped = 0;
      for (int step = 0; step < 200; ++step) {
        try {
          if (underLoop) {
            loop.runOnce(0);
          } else {
            m.reader->readStep();
          }
        } catch (...) {
          ++escaped;
        }
      }
      EXPECT_EQ(escaped, 0);
      EXPECT_EQ(first->told, sent);
      std::vector<double> want;
      for (int k = 0; k < sent; ++k) want.push_back(firstInterval + k);
      EXPECT_EQ(second->intervals, want);
      EXPECT_EQ(copy->pollInterval(), fpga->pollInterval());
      EXPECT_EQ(m.reader->messagesApplied() - appliedBefore, U64(sent));
      EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
      EXPECT_EQ(m.reader->callbackErrors(), U64(sent));
      EXPECT_NE(m.reader->lastError().find(t.named), std::string::npos) << m.reader->lastError();
      EXPECT_FALSE(m.reader->wantsRead());
    }
  }
}

// The same at a close: a mounted top that the application let go of goes with the writer's
// connection, and a reactor whose callback and handler throw there holds back neither the
// reactor after it nor the close; the writer counts and names the handler's error, whether the
// application closed or a write failed.
TEST(CallbackReentryTest, AnExceptionHandlerThatThrowsWhileAnEntityGoesAtACloseIsCounted) {
  struct Gone : UserFpga::NotifieeConst {
    bool throws = false;
    int told = 0;
    void onZeroReferences() override {
      ++told;
      if (throws) throw std::runtime_error("the reactor throws");
    }
    using UserFpga::NotifieeConst::onNotificationException;
    void onNotificationException(Miv::AttributeId) override {
      if (throws) throw std::runtime_error("its handler throws");
    }
  };
  struct Closing {
    char const* how;
    std::function<void(Mirror&)> close;
  };
  Closing const closings[] = {
      {"closed by the application", [](Mirror& m) { m.writer->close("done"); }},
      {"a failed write", [](Mirror& m) {
         m.reader = nullptr;  // the peer's end goes
         for (int k = 0; k < 10 && m.writer->isOpen(); ++k) m.writer->writeStep();
       }},
  };
  for (Closing const& c : closings) {
    SCOPED_TRACE(c.how);
    Mirror m;
    Ptr<UserFpga> fpga = new UserFpga("fpga0");
    m.writer->mount(fpga);
    m.pump();
    Ptr<Gone> const first = new Gone;
    first->throws = true;
    Ptr<Gone> const second = new Gone;
    for (Ptr<Gone> const& r : {first, second}) {
      r->isWeakReferenceIs(true);
      r->notifierIs(fpga);
      r->isRegisteredNotifieeIs(true);
    }
    UserFpga* const held = fpga.ptr();
    fpga = nullptr;  // the connection holds it alone now
    held->pollIntervalIs(firstInterval);  // something for a write to fail on
    EXPECT_NO_THROW(c.close(m));
    EXPECT_FALSE(m.writer->isOpen());
    EXPECT_EQ(first->told, 1);
    EXPECT_EQ(second->told, 1) << "the reactor after the throwing one is told";
    EXPECT_FALSE(first->notifier()) << "the entity went";
    EXPECT_EQ(m.writer->callbackErrors(), 1u);
    EXPECT_EQ(m.writer->lastError(), "the exception handler of a reactor of fpga0 (zeroReferences) threw: its handler throws");
  }
}

}  // namespace
