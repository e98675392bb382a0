// Iteration over the controller's collections through its view: every kind of collection, keys
// read as the collection reads them, walks that go on after members came and went (among members
// of one hash too), bus speeds that are no number or too large for the hash, and keyed starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "RootView.h"

namespace {
using namespace GenericIfTest;
using M = PciRyx::MivAttr;
using Iterator = GenericIf::AttributeIteratorConst;

/// The text forms of the keys met from `it` to the end.
std::vector<std::string> walk(Iterator const& it) {
  std::vector<std::string> keys;
  for (; it.nonNull(); it.inc()) keys.push_back(it.key()->strRep().str());
  return keys;
}

TEST(RootIteration, EachKindYieldsItsKeysAndMembers) {
  Controller k;
  k.root->cardPresentGpoIs(0, k.gpo);
  k.root->cardPresentGpoIs(1, k.gpo);
  k.root->cardPresentGpoIs(2, k.gpo);
  k.root->cardPresentGpoDel(7);
  k.root->cardPresentGpoIs(3, k.gpo);
  struct Case {
    Miv::AttributeId id;
    std::vector<std::string> keys;
    std::string member;  ///< what the first step yields
  } const cases[] = {
      {M::ledBlock, {"'led1'"}, "view:LedBlock"},
      // Four buckets: slot 1 lies in bucket 2 and slot 2 in bucket 1.
      {M::cardPresentGpo, {"0", "2", "1", "3"}, "view:RegisterGpo"},
      {M::psuPresentGpo, {"1"}, "view:RegisterGpo"},
      {M::tempSensor, {"3"}, "view:RyxTempSensor"},
      {M::smbusZorlaProxy, {"2"}, "view:ZorlaProxy"},
      {M::spiAccelBlock, {"4"}, "view:AccelBlock"},
      {M::mdioBusSpeedBits, {"2.5"}, "view:RyxMdioBusSpeedBits"},
      {M::userFpga, {}, "null"},
  };
  for (bool isConst : {false, true}) {
    Ptr<GenericIf> view = k.view(isConst);
    for (Case const& c : cases) {
      SCOPED_TRACE(testing::Message() << c.id << (isConst ? " read-only" : ""));
      EXPECT_EQ(walk(view->attributeIteratorConst(c.id)), c.keys);
      Iterator const it = view->attributeIteratorConst(c.id);
      std::string const member = describe(it.obj());
      EXPECT_EQ(member, c.keys.empty() ? "null" : c.member + (isConst ? ":ro" : ":rw"));
      EXPECT_EQ(describe(view->attributeIterator_iterObj(it)), member) << "both forms yield the same";
      if (it.nonNull()) {
        EXPECT_TRUE(it.key()->isConst()) << "keys are read-only, also on a writable view";
      }
    }
  }
  // An empty collection: a state at its end, with the map's counter.
  Iterator const empty = k.view(false)->attributeIteratorConst(M::userFpga);
  ASSERT_NE(empty.state(), nullptr);
  EXPECT_EQ(empty.state()->bucket, -1);
  EXPECT_EQ(empty.state()->saved, k.root->userFpgas().core().modifications());
  EXPECT_EQ(empty.key(), nullptr);
  EXPECT_EQ(empty.clone().nonNull(), false);
}

TEST(RootIteration, KeysBehindAGetterCountAReadOfTheirMember) {
  Controller k;
  Ptr<GenericIf> view = k.view(true);
  struct Case {
    Miv::AttributeId id;
    Miv::Entity const* member;
    U32 reads;
  } const cases[] = {
      {M::tempSensor, k.root->tempSensor(3).ptr(), 1},
      {M::smbusZorlaProxy, k.root->smbusZorlaProxy(2).ptr(), 1},
      {M::spiAccelBlock, k.root->spiAccelBlock(4).ptr(), 1},
      {M::ledBlock, k.root->ledBlock("led1").ptr(), 0},
      {M::mdioBusSpeedBits, k.root->mdioBusSpeedBits(Units::Megahertz(2.5)).ptr(), 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.id);
    U32 const before = c.member->readCounter(), rootBefore = k.root->readCounter();
    Iterator const it = view->attributeIteratorConst(c.id);
    EXPECT_EQ(c.member->readCounter() - before, c.reads) << "the start reads the key for its bucket";
    it.key();
    EXPECT_EQ(c.member->readCounter() - before, 2 * c.reads);
    it.inc();
    EXPECT_EQ(c.member->readCounter() - before, 2 * c.reads) << "a step reads none";
    EXPECT_EQ(k.root->readCounter(), rootBefore);
  }
}

/// A controller whose bus-speed table holds speeds of one hash (2.1, 2.5 and 2.9 truncate to 2)
/// beside others.
struct SpeedTable : Controller {
  std::vector<double> const speeds{2.1, 2.5, 2.9, 3.0, 1.0, 7.0, 2.25};
  SpeedTable() {
    for (double s : speeds) root->mdioBusSpeedBitsIs(Units::Megahertz(s), 9);
  }
};

TEST(RootIteration, AStepAfterTheCurrentMemberLeftNeitherSkipsNorRepeats) {
  SpeedTable const all;
  std::vector<std::string> const order = walk(all.view(false)->attributeIteratorConst(M::mdioBusSpeedBits));
  ASSERT_EQ(order.size(), all.speeds.size());
  // Stand on each member in turn, remove it, and go on: the walk meets each other member once.
  for (std::size_t at = 0; at < order.size(); ++at) {
    SCOPED_TRACE(order[at]);
    SpeedTable t;
    Ptr<GenericIf> view = t.view(false);
    Iterator const it = view->attributeIteratorConst(M::mdioBusSpeedBits);
    std::vector<std::string> met;
    for (std::size_t i = 0; i < at; ++i, it.inc()) met.push_back(it.key()->strRep().str());
    std::string const current = it.key()->strRep().str();
    met.push_back(current);
    view->attributeOp({M::mdioBusSpeedBits, Op::del}, it.key(), nullptr);
    EXPECT_EQ(it.key()->strRep().str(), current) << "the member stood on stays readable";
    it.inc();
    for (std::string const& k : walk(it)) met.push_back(k);
    EXPECT_EQ(met, order);
  }
}

TEST(RootIteration, StepsAfterNeighboursLeftOrCameMeetEachStayingMemberOnce) {
  struct Case {
    char const* name;
    std::function<void(PciRyx&)> change;  ///< made while the walk stands on 2.5
  } const cases[] = {
      {"the member after removed", [](PciRyx& r) { r.mdioBusSpeedBitsDel(Units::Megahertz(2.1)); }},
      {"the current and the one after removed",
       [](PciRyx& r) {
         r.mdioBusSpeedBitsDel(Units::Megahertz(2.5));
         r.mdioBusSpeedBitsDel(Units::Megahertz(2.1));
       }},
      {"one of the same hash added", [](PciRyx& r) { r.mdioBusSpeedBitsIs(Units::Megahertz(2.75), 1); }},
      {"the current removed and the table grown",
       [](PciRyx& r) {
         r.mdioBusSpeedBitsDel(Units::Megahertz(2.5));
         for (int i = 10; i < 60; ++i) r.mdioBusSpeedBitsIs(Units::Megahertz(i), 1);
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SpeedTable t;
    Ptr<GenericIf> view = t.view(false);
    std::set<std::string> before;
    for (std::string const& k : walk(view->attributeIteratorConst(M::mdioBusSpeedBits))) before.insert(k);
    Iterator const it = view->attributeIteratorConst(M::mdioBusSpeedBits);
    std::vector<std::string> met;
    while (it.key()->strRep().str() != "2.5") {
      met.push_back(it.key()->strRep().str());
      it.inc();
    }
    met.push_back("2.5");
    c.change(*t.root);
    it.inc();
    for (std::string const& k : walk(it)) met.push_back(k);
    std::set<std::string> after;
    for (std::string const& k : walk(view->attributeIteratorConst(M::mdioBusSpeedBits))) after.insert(k);
    std::map<std::string, int> times;
    for (std::string const& k : met) ++times[k];
    for (auto const& [key, n] : times) EXPECT_EQ(n, 1) << key << " met twice";
    for (std::string const& k : before)
      if (after.count(k)) {
        EXPECT_EQ(times.count(k), 1u) << k << " stayed and was skipped";
      }
  }
}

TEST(RootIteration, SpeedsThatAreNoNumberOrTooLargeHashAsTheTableDoes) {
  double const inf = std::numeric_limits<double>::infinity();
  double const nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> const odd{nan, inf, -inf, 1e300, -1e300, 9.3e18, -9.3e18, 4294967298.5};
  EXPECT_EQ(Miv::hashOf(Units::Megahertz(-2.5)), 0xfffffffeu) << "truncated toward zero";
  EXPECT_EQ(Miv::hashOf(Units::Megahertz(2.9)), Miv::hashOf(Units::Megahertz(2.1)));
  Controller k;
  for (double s : odd) k.root->mdioBusSpeedBitsIs(Units::Megahertz(s), 1);
  Ptr<GenericIf> view = k.view(true);
  // A walk meets every member once, the one that no key finds included.
  EXPECT_EQ(walk(view->attributeIteratorConst(M::mdioBusSpeedBits)).size(), odd.size() + 1);
  // A keyed start finds each speed's member, in the bucket the table filed it under; a speed that
  // is no number equals no key, so it finds nothing.
  for (double s : odd) {
    SCOPED_TRACE(s);
    Iterator const it = view->attributeIteratorKeyConst(M::mdioBusSpeedBits, boxed(Units::Megahertz(s)));
    if (std::isnan(s)) {
      EXPECT_FALSE(it.nonNull());
      continue;
    }
    ASSERT_TRUE(it.nonNull());
    EXPECT_EQ(Miv::unwrap<Units::Megahertz>(*it.key(), Units::Megahertz::_fwkType()).value(), s);
    Miv::HashMapGeneric const& map = k.root->mdioBusSpeedBitsEntries().core();
    EXPECT_EQ(static_cast<U32>(it.state()->bucket), map.bucketOfReversed(map.reversedHashOfMember(it.state()->current())));
  }
}

TEST(RootIteration, KeyedStarts) {
  Controller k;
  for (char const* n : {"led2", "led3", "led4", "led5"}) k.root->ledBlockIs(n, 1, Units::Meters(0), Units::Meters(0));
  Ptr<GenericIf> view = k.view(false);
  std::vector<std::string> const order = walk(view->attributeIteratorConst(M::ledBlock));
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::string const n = order[i].substr(1, order[i].size() - 2);
    Iterator const it = view->attributeIteratorKeyConst(M::ledBlock, name(n.c_str()));
    EXPECT_TRUE(it.key()->isConst());
    EXPECT_EQ(describe(it.obj()), "view:LedBlock:rw");
    EXPECT_EQ(walk(it), std::vector<std::string>(order.begin() + static_cast<long>(i), order.end()));
  }
  EXPECT_FALSE(view->attributeIteratorKeyConst(M::ledBlock, name("led9")).nonNull());
  Iterator const slot = view->attributeIteratorKeyConst(M::cardPresentGpo, boxed(Fru::SlotId(7)));
  EXPECT_EQ(describe(slot.obj()), "view:RegisterGpo:rw");
  EXPECT_EQ(describe(view->attributeIteratorKeyConst(M::smbusZorlaProxy, boxed(Hardware::KobusAccelId(2))).obj()),
            "view:ZorlaProxy:rw");
  struct Refusal {
    Miv::AttributeId id;
    std::string error;
  } const refusals[] = {
      {M::psuPresentGpo, "type:miv_index"},
      {M::mdioBusSpeedBits, "type:busSpeed"},
      {M::smbusZorlaProxy, "type:smbusZorlaProxy_Id"},
      {M::spiAccelBlock, "type:spiAccelBlock_Id"},
      {M::tempSensor, "type:sensorId"},
  };
  for (Refusal const& r : refusals) EXPECT_EQ(errorOf([&] { view->attributeIteratorKeyConst(r.id, nullptr); }), r.error);
  EXPECT_EQ(errorOf([&] { view->attributeIteratorKeyConst(M::ledBlock, boxed(U32(1))); }), "type:Builtin<unsigned int>");
  // Ids that are no collection of the controller: its base types answer, with a handle on nothing.
  for (Miv::AttributeId id : {Miv::AttributeId(M::modeControlBlock), Miv::AttributeId(600)}) {
    EXPECT_FALSE(view->attributeIteratorKeyConst(id, name("led1")).nonNull());
    EXPECT_FALSE(view->attributeIteratorConst(id).nonNull());
  }
}

TEST(RootIteration, HandlesAtTheirEndOrMisusedDoNothingHarmful) {
  Controller k, other;
  Ptr<GenericIf> view = k.view(false);
  Iterator const it = view->attributeIteratorConst(M::cardPresentGpo);
  walk(it);
  for (int i = 0; i < 3; ++i) it.inc();
  EXPECT_FALSE(it.nonNull());
  EXPECT_EQ(it.obj(), nullptr);
  // A handle of another view, or of another collection, is refused.
  Iterator const led = view->attributeIteratorConst(M::ledBlock);
  EXPECT_EQ(errorOf([&] { other.view(false)->attributeIterator_iterInc(led); }),
            "type:Miv::GenericIf::AttributeIteratorConst");
  Iterator const wrongId(view, M::cardPresentGpo, view->attributeIterator_iterClone(led));
  EXPECT_EQ(errorOf([&] { wrongId.key(); }), "type:Miv::GenericIf::AttributeIteratorConst");
  // The state holds the controller whose map it walks, after the view moved and the controller's
  // last other reference went.
  Iterator const held = view->attributeIteratorConst(M::smbusZorlaProxy);
  view->notifierIs(other.root);
  k.root = nullptr;
  k.calls = nullptr;
  EXPECT_EQ(held.key()->strRep().str(), "2");
  held.inc();
  EXPECT_FALSE(held.nonNull());
  view->attributeIterator_iterDel(held);
  view->attributeIterator_iterDel(held);
  EXPECT_FALSE(held.nonNull());
}

}  // namespace
