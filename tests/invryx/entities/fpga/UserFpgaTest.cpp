/*
 * Drives a UserFpga through its setters and checks, call by call, the write counter, the callbacks
 * and the parent links. The single children share one table of steps run through uniform function
 * pointers, so a difference between them shows up as table data. Reactor records each event with
 * what the owner's getter returns at that moment, which shows that the new state is in place
 * before anyone is told. Owned children are announced when the owner dies; referenced objects are
 * let go silently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <invryx/entities/fpga/UserFpga.h>

namespace {
using namespace Inventory;

// What a reactor heard: the attribute, and what the owner's getter gave during the callback.
struct Heard {
  std::string attribute;
  // Kept as a bare address and only compared, so recording a child adds no reference that would
  // keep it alive.
  Miv::Entity const* held;
  bool operator==(Heard const&) const = default;
};

struct Reactor : UserFpga::NotifieeConst {
  std::vector<Heard> heard;
  std::vector<Miv::AttributeId> exceptions;
  bool throws = false;
  void onErrorBlock() override { hit("errorBlock", notifier()->errorBlock().ptr()); }
  void onScratchBlock() override { hit("scratchBlock", notifier()->scratchBlock().ptr()); }
  void onProgrammingBlock() override { hit("programmingBlock", notifier()->programmingBlock().ptr()); }
  void onRevisionBlock() override { hit("revisionBlock", notifier()->revisionBlock().ptr()); }
  void onStatusBlock() override { hit("statusBlock", notifier()->statusBlock().ptr()); }
  // Null is a filler here and in onPollInterval, since neither compares an object; it does not
  // mean that the entry was empty.
  void onResetGpo(Miv::String8 k) override { hit("resetGpo " + k.str(), nullptr); }
  void onPollInterval() override { hit("pollInterval", nullptr); }
  void onPcieAccessGpo() override { hit("pcieAccessGpo", notifier()->pcieAccessGpo().ptr()); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
  void hit(std::string a, Miv::Entity const* held) {
    // Recording comes before the throw, so a failing reactor still logs the event. The thrown
    // value is an int, so whoever catches it cannot rely on std::exception.
    heard.push_back({std::move(a), held});
    if (throws) throw 1;
  }
};

Miv::Ptr<Reactor> attach(Miv::Ptr<UserFpga> const& f, bool weak = false) {
  Miv::Ptr<Reactor> r = new Reactor;
  // A weak reactor does not keep f alive. The teardown test needs that, because otherwise dropping
  // its own Ptr would not destroy the owner.
  r->isWeakReferenceIs(weak);
  r->notifierIs(f);
  r->isRegisteredNotifieeIs(true);
  return r;
}

// The five single children through one shape: get-or-replace, removal, getter.
template <auto Is>
Miv::Ptr<Miv::Entity> isWithOffset(UserFpga& f, Miv::Name n, U32 offset) {
  return (f.*Is)(n, offset);
}
template <auto Is>
Miv::Ptr<Miv::Entity> isByName(UserFpga& f, Miv::Name n, U32) {
  // The offset is accepted and dropped, since errorBlockIs takes a name alone; the signature has
  // to match isWithOffset to fit the same table column.
  return (f.*Is)(n);
}
template <auto Del>
Miv::Ptr<Miv::Entity> del(UserFpga& f) {
  return (f.*Del)();
}
template <auto Get>
Miv::Ptr<Miv::Entity> get(UserFpga const& f) {
  return (f.*Get)();
}

struct Child {
  char const* attribute;
  Miv::AttributeId id;
  bool comparesOffset;
  Miv::Ptr<Miv::Entity> (*is)(UserFpga&, Miv::Name, U32);
  Miv::Ptr<Miv::Entity> (*del)(UserFpga&);
  Miv::Ptr<Miv::Entity> (*get)(UserFpga const&);
};
// Id 261 is absent because it belongs to resetGpo, a keyed reference and not a single child.
Child const children[] = {
    {"errorBlock", 258, false, isByName<&UserFpga::errorBlockIs>, del<&UserFpga::errorBlockDel>,
     get<&UserFpga::errorBlock>},
    {"scratchBlock", 259, true, isWithOffset<&UserFpga::scratchBlockIs>, del<&UserFpga::scratchBlockDel>,
     get<&UserFpga::scratchBlock>},
    {"programmingBlock", 260, true, isWithOffset<&UserFpga::programmingBlockIs>, del<&UserFpga::programmingBlockDel>,
     get<&UserFpga::programmingBlock>},
    {"revisionBlock", 262, true, isWithOffset<&UserFpga::revisionBlockIs>, del<&UserFpga::revisionBlockDel>,
     get<&UserFpga::revisionBlock>},
    {"statusBlock", 263, true, isWithOffset<&UserFpga::statusBlockIs>, del<&UserFpga::statusBlockDel>,
     get<&UserFpga::statusBlock>},
};

TEST(UserFpga, SingleChildrenKeepReplaceAndRemove) {
  enum Result { made, kept, removed, nothing };
  struct Outcome {
    Result result;
    U32 writes;
  };
  // Steps run in order on one owner, so each starts from what the last one left. With "a" at 16
  // held, asking for "a" at 32 replaces a block that compares offsets, two writes, while the error
  // block matches on the name and is kept, one write.
  struct Step {
    bool remove;
    char const* name;
    U32 offset;
    Outcome byOffset;  // children compared on name and offset
    Outcome byName;    // the error block, compared on its name alone
  } const steps[] = {
      {false, "a", 16, {made, 1}, {made, 1}},    {false, "a", 16, {kept, 1}, {kept, 1}},
      {false, "a", 32, {made, 2}, {kept, 1}},    {false, "b", 32, {made, 2}, {made, 2}},
      {true, "", 0, {removed, 1}, {removed, 1}}, {true, "", 0, {nothing, 0}, {nothing, 0}},
  };
  for (Child const& c : children) {
    SCOPED_TRACE(c.attribute);
    Miv::Ptr<UserFpga> fpga = new UserFpga("fpga");
    auto r = attach(fpga);
    Miv::Ptr<Miv::Entity> held;
    for (Step const& s : steps) {
      SCOPED_TRACE(std::string(s.remove ? "del" : "is ") + s.name + " " + std::to_string(s.offset));
      Outcome const expected = c.comparesOffset ? s.byOffset : s.byName;
      U32 const w = fpga->writeCounter();
      U32 const childReads = held ? held->readCounter() : 0;
      r->heard.clear();
      Miv::Ptr<Miv::Entity> got = s.remove ? c.del(*fpga) : c.is(*fpga, s.name, s.offset);
      EXPECT_EQ(fpga->writeCounter(), w + expected.writes);
      switch (expected.result) {
        case made:
          EXPECT_NE(got, held);
          EXPECT_EQ(got->parent().ptr(), fpga.ptr());
          EXPECT_EQ(got->parentAttrId(), c.id);
          EXPECT_EQ(got->name().str(), s.name);
          if (held) {
            // The replaced child loses its parent but keeps the id of the attribute it came from.
            EXPECT_FALSE(held->parent());
            EXPECT_EQ(held->parentAttrId(), c.id);
          }
          // A replacement counts two writes yet gives one callback, already showing the new child.
          EXPECT_EQ(r->heard, (std::vector<Heard>{{c.attribute, got.ptr()}}));
          held = got;
          break;
        case kept:
          EXPECT_EQ(got, held);
          // Matching on the offset reads it through the child's counting getter, hence one read; a
          // match on the name alone adds none.
          EXPECT_EQ(held->readCounter(), childReads + (c.comparesOffset ? 1 : 0));
          EXPECT_TRUE(r->heard.empty());
          break;
        case removed:
          EXPECT_EQ(got, held);
          EXPECT_FALSE(got->parent());
          EXPECT_EQ(got->parentAttrId(), c.id);
          EXPECT_EQ(r->heard, (std::vector<Heard>{{c.attribute, nullptr}}));
          held = nullptr;
          break;
        case nothing:
          EXPECT_FALSE(got);
          EXPECT_TRUE(r->heard.empty());
          break;
      }
      EXPECT_EQ(c.get(*fpga), held);
    }
  }
}

TEST(UserFpga, ReplacedChildNobodyHoldsIsGoneBeforeTheCallback) {
  Miv::Ptr<UserFpga> fpga = new UserFpga("fpga");
  fpga->scratchBlockIs("a", 16);
  // A weak reactor of the old block loses its notifier when the block dies.
  struct Watch : FpgaBlock::NotifieeConst {};
  Miv::Ptr<Watch> watch = new Watch;
  watch->isWeakReferenceIs(true);
  // The Ptr returned by the getter is a temporary, so after this statement the owner alone keeps
  // the block alive.
  watch->notifierIs(fpga->scratchBlock());
  struct Probe : UserFpga::NotifieeConst {
    Watch* watch;
    // Starts true so that a callback that never comes fails the final check.
    bool oldAlive = true;
    void onScratchBlock() override { oldAlive = watch->notifier() != nullptr; }
  };
  Miv::Ptr<Probe> probe = new Probe;
  probe->watch = watch.ptr();
  probe->notifierIs(fpga);
  probe->isRegisteredNotifieeIs(true);
  fpga->scratchBlockIs("a", 32);
  EXPECT_FALSE(probe->oldAlive);
}

TEST(UserFpga, TeardownRemovesChildrenInOrderAndReleasesReferencesSilently) {
  Miv::Ptr<UserFpga> fpga = new UserFpga("fpga");
  // Made before the error block, although the callbacks below come in attribute order, 258 then
  // 263, and not in order of creation.
  Miv::Ptr<UserFpgaStatusBlock> status = fpga->statusBlockIs("status", 48);
  Miv::Ptr<UserFpgaError> error = fpga->errorBlockIs("error");
  Miv::Ptr<SetClearGpo> reset = new SetClearGpo(1);
  Miv::Ptr<RegisterGpo> pcie = new RegisterGpo(2);
  fpga->resetGpoIs("reset", reset);
  fpga->pcieAccessGpoIs(pcie);
  auto r = attach(fpga, true);
  // A reactor of the status block keeps it alive, working, after its owner is gone.
  struct StatusWatch : UserFpgaStatusBlock::NotifieeConst {
    std::vector<std::string> keys;
    void onStatusGpo(Miv::String8 k) override { keys.push_back(k.str()); }
  };
  Miv::Ptr<StatusWatch> watch = new StatusWatch;
  watch->notifierIs(status);
  watch->isRegisteredNotifieeIs(true);
  status = nullptr;

  fpga = nullptr;
  // The reactor was attached after the setup, so only teardown is logged. Each getter already
  // gives null during its callback, and the two references leave no entry.
  EXPECT_EQ(r->heard, (std::vector<Heard>{{"errorBlock", nullptr}, {"statusBlock", nullptr}}));
  EXPECT_FALSE(r->notifier());
  EXPECT_FALSE(error->parent());
  EXPECT_EQ(reset->references(), 1u);
  EXPECT_EQ(pcie->references(), 1u);

  Miv::Ptr<UserFpgaStatusBlock const> kept = watch->notifier();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->parent());
  EXPECT_EQ(kept->fullName().str(), "status");
  // notifier() hands out a const block, so the cast is needed to call a setter; the object itself
  // was made non-const.
  const_cast<UserFpgaStatusBlock&>(*kept).statusGpoIs("ok", pcie);
  EXPECT_EQ(watch->keys, std::vector<std::string>{"ok"});
}

TEST(UserFpga, PollIntervalComparesAsDoublesAndTheDefaultIsAConstant) {
  Miv::Ptr<UserFpga> fpga = new UserFpga("fpga");
  auto r = attach(fpga);
  EXPECT_EQ(fpga->pollInterval(), 30.0);
  EXPECT_EQ(fpga->defaultPollInterval(), 30.0);
  EXPECT_EQ(fpga->readCounter(), 2u);
  double const nan = std::numeric_limits<double>::quiet_NaN();
  // Each case starts from the value the previous one left. NaN differs from itself, so setting it
  // twice is two changes, and -0.0 equals 0.0, so it is not stored.
  struct Case {
    double value;
    bool changes;
  } const cases[] = {{30.0, false}, {10.0, true}, {nan, true}, {nan, true}, {0.0, true}, {-0.0, false}, {-5.0, true}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.value);
    U32 const w = fpga->writeCounter();
    r->heard.clear();
    fpga->pollIntervalIs(c.value);
    EXPECT_EQ(fpga->writeCounter(), w + (c.changes ? 1 : 0));
    EXPECT_EQ(r->heard.size(), c.changes ? 1u : 0u);
  }
  fpga->pollIntervalIs(0.0);
  fpga->pollIntervalIs(-0.0);
  // The second call was a no-op, so the stored zero still has its positive sign.
  EXPECT_FALSE(std::signbit(fpga->pollInterval()));
  EXPECT_EQ(fpga->defaultPollInterval(), 30.0);
}

TEST(UserFpga, PcieAccessGpoIsAReferenceNotAChild) {
  Miv::Ptr<UserFpga> fpga = new UserFpga("fpga");
  auto r = attach(fpga);
  Miv::Ptr<RegisterGpo> gpo = new RegisterGpo(4);
  fpga->pcieAccessGpoIs(gpo);
  fpga->pcieAccessGpoIs(gpo);
  fpga->pcieAccessGpoIs(nullptr);
  // Three calls, two events: the repeated gpo is neither counted nor announced, whereas asking
  // again for a kept child does count a write.
  EXPECT_EQ(r->heard, (std::vector<Heard>{{"pcieAccessGpo", gpo.ptr()}, {"pcieAccessGpo", nullptr}}));
  EXPECT_EQ(fpga->writeCounter(), 2u);
  EXPECT_FALSE(gpo->parent());
  EXPECT_EQ(gpo->references(), 1u);
}

TEST(UserFpga, ThrowingReactorGetsEachAttributesIdAndTheNextOneIsStillCalled) {
  Miv::Ptr<UserFpga> fpga = new UserFpga("fpga");
  auto thrower = attach(fpga);
  thrower->throws = true;
  auto quiet = attach(fpga);
  Miv::Ptr<FpgaBlock> made = fpga->scratchBlockIs("s", 1);
  fpga->resetGpoIs("r", new SetClearGpo(1));
  fpga->pollIntervalIs(5.0);
  fpga->pcieAccessGpoIs(new RegisterGpo(3));
  EXPECT_EQ(thrower->exceptions, (std::vector<Miv::AttributeId>{259, 261, 264, 266}));
  EXPECT_EQ(quiet->heard.size(), 4u);
  EXPECT_TRUE(quiet->exceptions.empty());
  // A throw during notification neither escapes the setter nor undoes the change.
  EXPECT_EQ(fpga->scratchBlock(), made);
  EXPECT_EQ(fpga->pollInterval(), 5.0);
}

}  // namespace
