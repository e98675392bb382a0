// The two name-keyed reference maps of the user FPGA side: UserFpgaStatusBlock::statusGpo and
// UserFpga::resetGpo. Same rules, checked on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <invryx/entities/fpga/SetClearGpoBlock.h>
#include <invryx/entities/fpga/UserFpga.h>

namespace {
using namespace Inventory;

// Adapter that gives this map's operations common names, so each test is written once and runs for
// both maps. Owner, Target, id and Reactor belong to that interface and must exist in the other
// adapter too.
struct StatusGpo {
  using Owner = UserFpgaStatusBlock;
  using Target = RegisterGpo;
  static constexpr Miv::AttributeId id = 386;
  static Miv::Ptr<Owner> make() { return new UserFpgaStatusBlock("status", 32); }
  static void set(Owner& o, Miv::String8 k, Miv::Ptr<Target> const& t) { o.statusGpoIs(k, t); }
  static Miv::Ptr<Target> get(Owner const& o, Miv::String8 k) { return o.statusGpo(k); }
  static Miv::Ptr<Target> del(Owner& o, Miv::String8 k) { return o.statusGpoDel(k); }
  // Returns a reference to the owner's map, not a copy, so iterators taken from it are on the live
  // map.
  static auto& map(Owner const& o) { return o.statusGpos(); }
  static Miv::Ptr<Target> delAt(Owner& o, Owner::StatusGpoMap::Iterator& it) { return o.statusGpoDel(it); }
  static void delAll(Owner& o) { o.statusGpoDelAll(); }
  struct Reactor : Owner::NotifieeConst {
    std::vector<std::string> keys;
    std::vector<Miv::AttributeId> exceptions;
    bool throws = false;
    void onStatusGpo(Miv::String8 k) override {
      // The key is logged before the throw, so it is recorded even when the callback fails.
      keys.push_back(k.str());
      if (throws) throw 1;
    }
    void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
  };
};

// Offers the same interface over another owner, target type and attribute id; a test needing a new
// operation needs it in both adapters.
struct ResetGpo {
  using Owner = UserFpga;
  using Target = SetClearGpo;
  static constexpr Miv::AttributeId id = 261;
  static Miv::Ptr<Owner> make() { return new UserFpga("fpga"); }
  static void set(Owner& o, Miv::String8 k, Miv::Ptr<Target> const& t) { o.resetGpoIs(k, t); }
  static Miv::Ptr<Target> get(Owner const& o, Miv::String8 k) { return o.resetGpo(k); }
  static Miv::Ptr<Target> del(Owner& o, Miv::String8 k) { return o.resetGpoDel(k); }
  static auto& map(Owner const& o) { return o.resetGpos(); }
  static Miv::Ptr<Target> delAt(Owner& o, Owner::ResetGpoMap::Iterator& it) { return o.resetGpoDel(it); }
  static void delAll(Owner& o) { o.resetGpoDelAll(); }
  struct Reactor : Owner::NotifieeConst {
    std::vector<std::string> keys;
    std::vector<Miv::AttributeId> exceptions;
    bool throws = false;
    void onResetGpo(Miv::String8 k) override {
      keys.push_back(k.str());
      if (throws) throw 1;
    }
    void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
  };
};

// The base depends on the template parameter, so the tests must reach its members through this->.
template <class M>
class UserFpgaReferenceMapTest : public ::testing::Test {
 protected:
  using Owner = typename M::Owner;
  using Target = typename M::Target;
  using Reactor = typename M::Reactor;

  // A strong reactor keeps the owner alive; pass true when the test destroys the owner.
  Miv::Ptr<Reactor> attach(bool weak = false) {
    Miv::Ptr<Reactor> r = new Reactor;
    r->isWeakReferenceIs(weak);
    r->notifierIs(owner);
    r->isRegisteredNotifieeIs(true);
    return r;
  }

  Miv::Ptr<Owner> owner = M::make();
  // The fixture holds one reference to each target, so a count of 1 means that no map holds it.
  Miv::Ptr<Target> a = new Target(1);
  Miv::Ptr<Target> b = new Target(2);
};

using Maps = ::testing::Types<StatusGpo, ResetGpo>;
// Runs every test below once for each adapter.
TYPED_TEST_SUITE(UserFpgaReferenceMapTest, Maps);

// Covers the combinations of what the map holds under a key and what is passed in. Only a real
// difference may count a write and call the reactor.
TYPED_TEST(UserFpgaReferenceMapTest, IsAddsReplacesRemovesOrDoesNothing) {
  using M = TypeParam;
  // Names a target without using the pointers, so the case table can be a plain constant.
  enum Held { none, first, second };
  struct Case {
    char const* what;
    Held before;
    Held argument;
    Held after;
    bool changes;
  } const cases[] = {
      {"absent, null", none, none, none, false},
      {"absent, target", none, first, first, true},
      {"present, same target", first, first, first, false},
      {"present, null", first, none, none, true},
      {"present, other target", first, second, second, true},
  };
  auto reactor = this->attach();
  auto target = [this](Held h) { return h == first ? this->a : h == second ? this->b : nullptr; };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the map to the row's starting state; this may itself tell and count, so the log is
    // cleared and the baselines are taken afterwards.
    M::set(*this->owner, "k", target(c.before));
    reactor->keys.clear();
    U32 const w = this->owner->writeCounter();
    // Taken after the setup, so it already includes the map's reference. For "present, other
    // target" the check below expects aRefs + 0 - 1, as the map gives up the first target.
    U32 const aRefs = this->a->references();
    M::set(*this->owner, "k", target(c.argument));
    EXPECT_EQ(M::get(*this->owner, "k"), target(c.after));
    EXPECT_EQ(M::map(*this->owner).members(), c.after == none ? 0u : 1u);
    EXPECT_EQ(this->owner->writeCounter(), w + (c.changes ? 1 : 0));
    EXPECT_EQ(reactor->keys, c.changes ? std::vector<std::string>{"k"} : std::vector<std::string>{});
    // The map holds its targets, and lets go of the one it no longer names.
    EXPECT_EQ(this->a->references(), aRefs + (c.after == first) - (c.before == first));
    // Never a parent: these outputs belong elsewhere.
    EXPECT_FALSE(this->a->parent());
    // Empties the map so that the next row starts with the key absent.
    M::set(*this->owner, "k", nullptr);
  }
}

TYPED_TEST(UserFpgaReferenceMapTest, RemovalsCountAndTellOncePerMember) {
  using M = TypeParam;
  auto reactor = this->attach();
  M::set(*this->owner, "x", this->a);
  M::set(*this->owner, "y", this->b);
  // The first target now sits under two keys, so the map holds it twice.
  M::set(*this->owner, "z", this->a);
  reactor->keys.clear();
  U32 const w = this->owner->writeCounter();

  EXPECT_FALSE(M::del(*this->owner, "absent"));
  EXPECT_EQ(M::del(*this->owner, "y"), this->b);
  EXPECT_EQ(this->owner->writeCounter(), w + 1);
  M::delAll(*this->owner);
  // One write for removing "y" and two for the members delAll found; the absent key added none.
  EXPECT_EQ(this->owner->writeCounter(), w + 3);
  EXPECT_EQ(M::map(*this->owner).members(), 0u);
  ASSERT_EQ(reactor->keys.size(), 3u);
  // Only the first key is compared, as the order in which delAll goes through the map isn't fixed
  // here.
  EXPECT_EQ(reactor->keys[0], "y");
  // Both of the map's references to the first target are gone.
  EXPECT_EQ(this->a->references(), 1u);
}

TYPED_TEST(UserFpgaReferenceMapTest, RemovalAtAnIteratorOfAnotherMapChangesNothing) {
  using M = TypeParam;
  Miv::Ptr<typename M::Owner> other = M::make();
  // Both maps hold the same target under the same key, so only the iterator's own position tells
  // them apart.
  M::set(*other, "k", this->a);
  M::set(*this->owner, "k", this->a);
  auto reactor = this->attach();
  U32 const w = this->owner->writeCounter();

  auto foreign = M::map(*other).iterator();
  EXPECT_FALSE(M::delAt(*this->owner, foreign));
  auto own = M::map(*this->owner).iterator();
  // Leaves the iterator above without a member; this is the one removal that counts and tells.
  M::del(*this->owner, "k");
  EXPECT_FALSE(M::delAt(*this->owner, own));

  EXPECT_EQ(this->owner->writeCounter(), w + 1);
  EXPECT_EQ(reactor->keys, std::vector<std::string>{"k"});
  EXPECT_EQ(M::get(*other, "k"), this->a);
}

TYPED_TEST(UserFpgaReferenceMapTest, ThrowingReactorGetsTheCollectionId) {
  using M = TypeParam;
  auto thrower = this->attach();
  thrower->throws = true;
  auto quiet = this->attach();
  M::set(*this->owner, "k", this->a);
  // The report carries the id of the map's attribute, not the key that changed.
  EXPECT_EQ(thrower->exceptions, std::vector<Miv::AttributeId>{M::id});
  EXPECT_EQ(quiet->keys, std::vector<std::string>{"k"});
  // The entry stays although a reactor threw.
  EXPECT_EQ(M::get(*this->owner, "k"), this->a);
}

TYPED_TEST(UserFpgaReferenceMapTest, OwnerDestructionReleasesTargetsSilently) {
  using M = TypeParam;
  // Weak, since a strong reactor would keep the owner alive when the fixture's pointer is dropped.
  auto reactor = this->attach(true);
  M::set(*this->owner, "k", this->a);
  // Removes the key logged by the set above, so anything found later would come from the
  // destruction.
  reactor->keys.clear();
  this->owner = nullptr;
  EXPECT_TRUE(reactor->keys.empty());
  EXPECT_EQ(this->a->references(), 1u);
}

}  // namespace
