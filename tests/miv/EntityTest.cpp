#include <gtest/gtest.h>

#include <functional>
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
  void levelIs(U32 v) { Pattern::set(*this, level_, v, 258, &NotifieeConst::onLevel); }

 private:
  U32 level_ = 0;
};

std::vector<std::string> trace;

struct Reactor : Probe::NotifieeConst {
  explicit Reactor(std::string tag) : tag(std::move(tag)) {}
  std::function<void()> action;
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
  PtrInterface const* mivReactor() const override { return adapter.ptr(); }
};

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

TEST_F(EntityTest, AThrowingReactorIsToldAndTheOthersGoOn) {
  auto a = attach(probe, new Reactor("a"));
  auto b = attach(probe, new Reactor("b"));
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
  probe = nullptr;
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->parentAttrId(), 600);
}

}  // namespace
