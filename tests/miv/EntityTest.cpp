/*
 * Checks how a change of an entity's attribute reaches the reactors registered with it, and how
 * either side may outlive the other. Probe's setter goes through Pattern::set, which leads to
 * onLevel on the reactors; Reactor appends its tag to the shared trace and then runs an optional
 * action, through which a test changes the list, the references or the attribute in mid-delivery.
 * The tests compare trace with the expected order of calls, so it has to be cleared before each
 * sequence that is compared as a whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <miv/attrlog/StreamAdapter.h>
#include <pattern/entity/Engine.h>

namespace {

// A small entity with one notifying attribute, written as the model's types are.
class Probe : public Miv::Entity {
 public:
  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    virtual void onLevel() {}
  };
  explicit Probe(Miv::Name name) : Miv::Entity(std::move(name)) {}
  U32 level() const { return Pattern::get(*this, level_); }
  // 258 is the attribute id that onNotificationException receives when a reactor throws, hence the
  // "a!258" entries below. Setting the value already held does nothing: on a fresh probe,
  // levelIs(0) neither moves writeCounter nor calls a reactor.
  void levelIs(U32 v) { Pattern::set(*this, level_, v, 258, &NotifieeConst::onLevel); }

 private:
  U32 level_ = 0;
};

std::vector<std::string> trace;

struct Reactor : Probe::NotifieeConst {
  explicit Reactor(std::string tag) : tag(std::move(tag)) {}
  std::function<void()> action;
  // The tag is recorded before the action runs, so the trace keeps the order of nested deliveries
  // and shows the call even when the action throws.
  void onLevel() override {
    trace.push_back(tag);
    if (action) action();
  }
  void onNotificationException(Miv::AttributeId id) override { trace.push_back(tag + "!" + std::to_string(id)); }
  std::string tag;
};

struct StreamAdapter : Miv::Entity::MivNboAttrLogSa {};
struct LogReactor : Reactor {
  using Reactor::Reactor;
  Miv::Ptr<StreamAdapter> adapter = new StreamAdapter;
  // A reactor that returns a stream adapter here is linked at the head of the list, not the tail,
  // so of two such reactors the later one is called first.
  PtrInterface const* mivReactor() const override { return adapter.ptr(); }
};

// The list keeps no reactor alive: the caller has to hold the returned Ptr, since a reactor whose
// last reference goes unlinks itself and is no longer called.
Miv::Ptr<Reactor> attach(Miv::Ptr<Probe> const& p, Miv::Ptr<Reactor> r) {
  r->notifierIs(p);
  r->isRegisteredNotifieeIs(true);
  return r;
}

class EntityTest : public ::testing::Test {
 protected:
  void SetUp() override { trace.clear(); }
  Miv::Ptr<Probe> probe = new Probe("p");
};

TEST_F(EntityTest, SetterCountsOnlyChangesAndStreamAdaptersComeFirst) {
  auto a = attach(probe, new Reactor("a"));
  auto b = attach(probe, new Reactor("b"));
  auto log1 = attach(probe, new LogReactor("log1"));
  auto log2 = attach(probe, new LogReactor("log2"));
  probe->levelIs(0);
  EXPECT_EQ(probe->writeCounter(), 0u);
  probe->levelIs(7);
  EXPECT_EQ(probe->writeCounter(), 1u);
  EXPECT_EQ(trace, (std::vector<std::string>{"log2", "log1", "a", "b"}));
  EXPECT_EQ(probe->readCounter(), 0u);
  EXPECT_EQ(probe->level(), 7u);
  EXPECT_EQ(probe->readCounter(), 1u);
}

TEST_F(EntityTest, DeliveryFollowsTheSnapshot) {
  auto a = attach(probe, new Reactor("a"));
  Miv::Ptr<Reactor> b = attach(probe, new Reactor("b"));
  Miv::Ptr<Reactor> c = attach(probe, new Reactor("c"));
  Miv::Ptr<Reactor> late;
  // a unregisters b (still held) and unregisters and releases c, and registers a newcomer.
  a->action = [&] {
    // b stays held by the test, so the delivery under way still calls it. c loses its last outside
    // reference and is skipped; late joins after the delivery began and waits for the next one.
    b->isRegisteredNotifieeIs(false);
    c->isRegisteredNotifieeIs(false);
    c = nullptr;
    late = attach(probe, new Reactor("late"));
    a->action = nullptr;
  };
  probe->levelIs(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
  trace.clear();
  probe->levelIs(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "late"}));
  EXPECT_EQ(probe->mivReactors().members, 2u);
}

// Changes of the list from inside a callback, each against the order of the delivery it happens
// in and of the next one. Reactors a to d are registered in that order; the world holds each of
// them (and the probe) until a case lets go.
struct Tracked : Reactor {
  using Reactor::Reactor;
  ~Tracked() override {
    if (onDestroy) onDestroy();
  }
  std::function<void()> onDestroy;
};

struct World {
  Miv::Ptr<Probe> probe = new Probe("p");
  Miv::Ptr<Probe> other = new Probe("q");
  std::map<std::string, Miv::Ptr<Tracked>> r;
  Miv::Ptr<Reactor> late;

  explicit World(bool weak = false) {
    for (char const* tag : {"a", "b", "c", "d"}) add(tag, weak);
  }
  Miv::Ptr<Tracked> const& add(std::string const& tag, bool weak = false) {
    Miv::Ptr<Tracked>& t = r[tag] = new Tracked(tag);
    // A strong reactor holds its notifier. With weak ones, w.probe is the only count on the
    // entity, and setting it to null ends the entity at once.
    t->isWeakReferenceIs(weak);
    attach(probe, t);
    return t;
  }
  /// Runs `f` on the first call of reactor `tag` only.
  void once(std::string const& tag, std::function<void()> f) {
    Tracked* t = r[tag].ptr();
    // The closure captures a raw pointer because it is stored in the reactor itself: a Ptr would
    // form a cycle and keep the reactor alive after the map lets go. It is mutable so that f can
    // be moved out before the closure is destroyed.
    t->action = [t, f = std::move(f)]() mutable {
      auto const run = std::move(f);
      t->action = nullptr;  // ends this closure: only locals from here on
      run();
    };
  }
};

// Each case gets a fresh world, runs arrange and changes the level twice: first is the trace of
// the delivery in which the list changes, second that of the next one. The rule behind the first
// traces is that reactors present at the start are called in their order as long as something
// besides the delivery still holds them, registered or not, and that newcomers wait.
TEST_F(EntityTest, ChangesOfTheListDuringADelivery) {
  using Trace = std::vector<std::string>;
  struct Case {
    char const* name;
    std::function<void(World&)> arrange;
    Trace first;
    Trace second;
  };
  std::vector<Case> const cases = {
      {"a releases a later reactor", [](World& w) { w.once("a", [&w] { w.r["c"] = nullptr; }); },
       {"a", "b", "d"}, {"a", "b", "d"}},
      {"a unregisters a later reactor it still holds",
       [](World& w) { w.once("a", [&w] { w.r["c"]->isRegisteredNotifieeIs(false); }); },
       {"a", "b", "c", "d"}, {"a", "b", "d"}},
      {"a releases an earlier reactor and a later one",
       [](World& w) { w.once("b", [&w] { w.r["a"] = nullptr, w.r["d"] = nullptr; }); },
       {"a", "b", "c"}, {"b", "c"}},
      {"a releases itself and goes on",
       [](World& w) {
         Tracked* a = w.r["a"].ptr();
         w.once("a", [&w, a] {
           w.r["a"] = nullptr;
           trace.push_back(a->tag + " goes on");  // still alive: the delivery holds it
         });
       },
       {"a", "a goes on", "b", "c", "d"}, {"b", "c", "d"}},
      {"a releases itself and throws",
       [](World& w) {
         w.once("a", [&w] {
           w.r["a"] = nullptr;
           throw Miv::RangeException("gone");
         });
       },
       {"a", "a!258", "b", "c", "d"}, {"b", "c", "d"}},
      {"a unregisters itself", [](World& w) { w.once("a", [&w] { w.r["a"]->isRegisteredNotifieeIs(false); }); },
       {"a", "b", "c", "d"}, {"b", "c", "d"}},
      {"a registers a newcomer at the tail and one at the head",
       [](World& w) {
         w.once("a", [&w] {
           w.add("e");
           w.late = attach(w.probe, new LogReactor("log"));
         });
       },
       {"a", "b", "c", "d"}, {"log", "a", "b", "c", "d", "e"}},
      {"a registers a newcomer, then unregisters a later reactor",
       [](World& w) {
         w.once("a", [&w] {
           w.add("e");
           w.r["b"]->isRegisteredNotifieeIs(false);
           w.r["b"] = nullptr;
         });
       },
       {"a", "c", "d"}, {"a", "c", "d", "e"}},
      {"a moves a later reactor to another entity",
       [](World& w) { w.once("a", [&w] { w.r["c"]->notifierIs(w.other); }); },
       {"a", "b", "c", "d"}, {"a", "b", "d"}},
      {"a unregisters and registers again a later reactor",
       [](World& w) {
         w.once("a", [&w] {
           w.r["b"]->isRegisteredNotifieeIs(false);
           w.r["b"]->isRegisteredNotifieeIs(true);
         });
       },
       {"a", "b", "c", "d"}, {"a", "c", "d", "b"}},
      {"a releases a reactor whose teardown unregisters another",
       [](World& w) {
         w.r["b"]->onDestroy = [&w] { w.r["c"]->isRegisteredNotifieeIs(false); };
         w.once("a", [&w] { w.r["b"] = nullptr; });
       },
       {"a", "c", "d"}, {"a", "d"}},
      {"a reactor's teardown changes the entity: the dying one is not called",
       [](World& w) {
         w.r["b"]->onDestroy = [&w] { w.probe->levelIs(100); };
         w.once("a", [&w] { w.r["b"] = nullptr; });
       },
       // The inner delivery (from b's teardown) runs while the outer one is at a.
       {"a", "a", "c", "d", "c", "d"}, {"a", "c", "d"}},
      {"a changes the entity again, and the nested delivery loses a reactor",
       [](World& w) {
         // a sets 2 while 1 is being delivered. The inner delivery calls a, b and c, with d
         // released by b on the way; then the outer one resumes with b and c, and skips d too.
         w.once("a", [&w] { w.probe->levelIs(w.probe->level() + 1); });
         w.once("b", [&w] { w.r["d"] = nullptr; });
       },
       {"a", "a", "b", "c", "b", "c"}, {"a", "b", "c"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    {
      World w;
      c.arrange(w);
      w.probe->levelIs(1);
      EXPECT_EQ(trace, c.first);
      trace.clear();
      // 10 differs from the values the cases leave behind (1, 2 and 100), so this counts as a
      // change and starts a delivery.
      w.probe->levelIs(10);
      EXPECT_EQ(trace, c.second);
      // A hook left on a surviving reactor would run while w is being destroyed and reach into its
      // members.
      for (auto& [tag, t] : w.r) {
        if (t) t->onDestroy = nullptr;
      }
    }
  }
}

TEST_F(EntityTest, TheEntityDiesDuringADelivery) {
  // a, b, c, d are weak: the world's Ptr is the entity's last reference.
  {
    World w(true);
    // The entity ends while a is being called, yet b and d still get their calls. c is skipped
    // because b drops its last outside reference.
    w.once("a", [&w] { w.probe = nullptr; });
    w.once("b", [&w] { w.r["c"] = nullptr; });  // the list is gone, the delivery holds c
    w.probe->levelIs(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "d"}));
    for (auto const& [tag, t] : w.r) {
      if (t) {
        EXPECT_EQ(t->name(), "") << tag << " is detached";
      }
    }
  }
  trace.clear();
  // Only a holds the entity; a lets go of itself in its callback, so the entity dies when the
  // delivery drops its count on a.
  {
    World w(true);
    w.r["a"]->isWeakReferenceIs(false);
    Miv::Ptr<Probe> probe = w.probe;
    w.probe = nullptr;
    w.once("a", [&w] { w.r["a"] = nullptr; });
    probe->levelIs(1);
    // probe is still held here: the entity dies when it goes, after the delivery.
    probe = nullptr;
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(w.r["b"]->name(), "");
  }
}

TEST_F(EntityTest, ManyReactorsAndALeakedOneFollowTheSameRules) {
  // More reactors than a delivery keeps on its stack, one of them leaked (alive for ever, as
  // leaked objects are); reactor 0 releases 5 and unregisters 7, which it still holds.
  World w;
  for (int i = 0; i < 12; ++i) w.add("n" + std::to_string(i));
  // Static, so a repeated run of the test attaches the same object again. It is made weak because
  // a strong reactor that never dies would keep the probe alive after the test.
  static Tracked* leaked = new Tracked("leaked");
  leaked->referencesLeak();
  leaked->isWeakReferenceIs(true);
  attach(w.probe, leaked);
  w.once("n0", [&w] {
    w.r["n5"] = nullptr;
    w.r["n7"]->isRegisteredNotifieeIs(false);
  });
  // Thirteen reactors stay registered, n0 to n11 and leaked. The first delivery calls twelve of
  // them, without n5; the second calls eleven, since n7 is held but no longer registered.
  for (char const* t : {"a", "b", "c", "d"}) w.r[t]->isRegisteredNotifieeIs(false);
  w.probe->levelIs(1);
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    if (i != 5) expected.push_back("n" + std::to_string(i));
  }
  expected.push_back("leaked");
  EXPECT_EQ(trace, expected);
  trace.clear();
  w.probe->levelIs(2);
  std::erase(expected, "n7");
  EXPECT_EQ(trace, expected) << "a leaked reactor is called where nothing changes too";
  leaked->isRegisteredNotifieeIs(false);
}

TEST_F(EntityTest, AThrowingReactorIsToldAndTheOthersGoOn) {
  auto a = attach(probe, new Reactor("a"));
  auto b = attach(probe, new Reactor("b"));
  // The exception ends in the delivery: a is told through onNotificationException, b is still
  // called, and levelIs returns with the new value in place.
  a->action = [] { throw Miv::RangeException("boom"); };
  probe->levelIs(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "a!258", "b"}));
  EXPECT_EQ(probe->level(), 3u);
}

TEST_F(EntityTest, RegistrationAndNotifierAreIndependent) {
  Miv::Ptr<Reactor> r = new Reactor("r");
  EXPECT_TRUE(r->mivNotificationActive()) << "every reactor starts with notification active";
  EXPECT_FALSE(probe->mivNotificationActive());
  r->isRegisteredNotifieeIs(true);
  EXPECT_EQ(r->name(), "");
  r->notifierIs(probe);
  EXPECT_EQ(r->name(), "p");
  EXPECT_EQ(probe->references(), 2u) << "a strong reactor holds its notifier";
  probe->levelIs(1);
  EXPECT_EQ(trace.size(), 1u);
  r->isRegisteredNotifieeIs(false);
  r->isRegisteredNotifieeIs(false);
  EXPECT_EQ(probe->mivReactors().members, 0u);
  Miv::Ptr<Probe> other = new Probe("q");
  r->isRegisteredNotifieeIs(true);
  // With registration on, changing the notifier unlinks r from probe and links it to other; probe
  // also loses the count that r held.
  r->notifierIs(other);
  EXPECT_EQ(probe->mivReactors().members, 0u);
  EXPECT_EQ(other->mivReactors().members, 1u);
  r = nullptr;
  EXPECT_EQ(other->mivReactors().members, 0u) << "a dying reactor unlinks itself";
  EXPECT_EQ(probe->references(), 1u);
}

TEST_F(EntityTest, WeakReactorsMoveNoCountAndOutliveTheirNotifier) {
  Miv::Ptr<Reactor> linked = new Reactor("linked");
  Miv::Ptr<Reactor> unlinked = new Reactor("unlinked");
  // Both reactors are attached but only linked enters the list, so the entity's end also has to
  // reach a reactor that its list does not contain.
  for (auto* r : {linked.ptr(), unlinked.ptr()}) {
    r->isWeakReferenceIs(true);
    r->notifierIs(probe);
  }
  linked->isRegisteredNotifieeIs(true);
  EXPECT_EQ(probe->references(), 1u);
  probe = nullptr;  // the entity dies with a weak reactor in its list and another attached
  EXPECT_EQ(linked->name(), "");
  EXPECT_EQ(unlinked->name(), "");
  EXPECT_FALSE(linked->mivLinked());
  EXPECT_TRUE(linked->isRegisteredNotifiee());
}

TEST_F(EntityTest, ZeroReferencesReachesWeakReactorsAndAReferenceTakenThenDoesNotFreeTwice) {
  Miv::Ptr<Reactor> r = new Reactor("r");
  r->isWeakReferenceIs(true);
  r->notifierIs(probe);
  r->isRegisteredNotifieeIs(true);
  struct Zero : Reactor {
    using Reactor::Reactor;
    void onZeroReferences() override {
      trace.push_back("zero");
      // This raises the count from zero and drops it again during the entity's destruction. The
      // second drop must not start the destruction anew; the single "zero" in the trace shows that
      // the hook ran once.
      Miv::Ptr<Miv::Entity const> dying = mivNotifier();  // taken and dropped while it dies
    }
  };
  Miv::Ptr<Zero> z = new Zero("z");
  z->isWeakReferenceIs(true);
  z->notifierIs(probe);
  z->isRegisteredNotifieeIs(true);
  probe = nullptr;
  EXPECT_EQ(trace, (std::vector<std::string>{"zero"}));
  EXPECT_EQ(z->name(), "");
}

TEST_F(EntityTest, AChildNeverPointsAtAFreedParent) {
  Miv::Ptr<Probe> child = new Probe("c");
  child->parentAttrIdIs(600);
  child->parentIs(probe);
  EXPECT_EQ(child->parent().ptr(), probe.ptr());
  EXPECT_EQ(child->fullName(), "p/c");
  // The child does not hold its parent: this drops the last reference, the child's parent turns
  // null, and the attribute id keeps its value 600.
  probe = nullptr;
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->parentAttrId(), 600);
}

}  // namespace
