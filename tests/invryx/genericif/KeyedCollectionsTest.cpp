// The keyed collections of the controller-side types, one row each whatever their kind (owned
// members keyed by number or name, reference maps keyed by text, a reference set keyed by the
// targets' own ids, a value collection): iteration with its keys and members, keyed starts,
// changes between steps, and deferred member reports with each key type.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "World.h"

namespace {
using namespace GenericIfTest;
using W = World;

struct Collection {
  std::function<Miv::Entity*(World&)> subject;
  Miv::AttributeId id;
  std::function<void(World&)> fill;        ///< leaves three members
  std::set<std::string> keys;              ///< their keys' text
  Make present, absent;                    ///< a key of one of them, and one of none
  std::string keyName;                     ///< the text of a missing key
  std::string member;                      ///< describe() of a member from a writable view
  std::function<void(World&)> one, other;  ///< a member change each, of two members
  std::string oneKey;                      ///< the key that `one` reports
};

std::vector<Collection> const& collections() {
  auto reason = [](U8 id) { return World::reason(id, "r"); };
  static std::vector<Collection> const rows = {
      {on(&W::ints), 386, [](World& w) { w.ints->bitIs(1), w.ints->bitIs(9); }, {"1", "5", "9"}, val(U32(9)),
       val(U32(4)), "bitpos", "view:RyxInterruptBlockBit:rw", [](World& w) { w.ints->bitIs(2); },
       [](World& w) { w.ints->bitDel(5); }, "2"},
      {on(&W::fpgas), 386,
       [](World& w) { w.fpgas->fpgaToBeProgrammedIs("b", Miv::String8("i"), 2), w.fpgas->fpgaToBeProgrammedIs("c", Miv::String8("i"), 3); },
       {"'a'", "'b'", "'c'"}, nam("b"), nam("z"), "name", "view:FpgaToBeProgrammed:rw",
       [](World& w) { w.fpgas->fpgaToBeProgrammedDel("a"); },
       [](World& w) { w.fpgas->fpgaToBeProgrammedIs("d", Miv::String8("i"), 4); }, "'a'"},
      {on(&W::bogon), 259,
       [](World& w) {
         for (char const* n : {"x", "y", "z"}) w.bogon->dummyRegisterGpoBlockIs(n, 1);
       },
       {"'x'", "'y'", "'z'"}, nam("y"), nam("a"), "name", "view:RegisterGpoBlock:rw",
       [](World& w) { w.bogon->dummyRegisterGpoBlockIs("w", 1); }, [](World& w) { w.bogon->dummyRegisterGpoBlockIs("v", 1); },
       "'w'"},
      {on(&W::status), 386,
       [](World& w) {
         w.status->statusGpoIs(Miv::String8("b"), w.gpo2);
         w.status->statusGpoIs(Miv::String8("c"), w.gpo1);
       },
       {"'a'", "'b'", "'c'"}, str("c"), str("z"), "miv_index", "view:RegisterGpo:rw",
       [](World& w) { w.status->statusGpoIs(Miv::String8("a"), w.gpo2); },
       [](World& w) { w.status->statusGpoIs(Miv::String8("b"), w.gpo2); }, "'a'"},
      {on(&W::userFpga), 261,
       [](World& w) {
         w.userFpga->resetGpoIs(Miv::String8("b"), w.sc1);
         w.userFpga->resetGpoIs(Miv::String8("c"), w.sc1);
       },
       {"'a'", "'b'", "'c'"}, str("a"), str("z"), "miv_index", "view:SetClearGpo:rw",
       [](World& w) { w.userFpga->resetGpoDel(Miv::String8("a")); },
       [](World& w) { w.userFpga->resetGpoIs(Miv::String8("d"), w.sc1); }, "'a'"},
      {on(&W::xcvr), 388,
       [](World& w) {
         w.xcvr->ryxProgrammableGpoPinsIs(Miv::String8("q"), w.sc1);
         w.xcvr->ryxProgrammableGpoPinsIs(Miv::String8("r"), w.gpo2);
       },
       {"'p'", "'q'", "'r'"}, str("q"), str("z"), "miv_index", "",
       [](World& w) { w.xcvr->ryxProgrammableGpoPinsIs(Miv::String8("s"), w.gpo2); },
       [](World& w) { w.xcvr->ryxProgrammableGpoPinsDel(Miv::String8("p")); }, "'s'"},
      {on(&W::tx), 387,
       [](World& w) {
         w.tx->portIs(w.port2);
         w.tx->portIs(new Port("p7", 7));
       },
       {"1", "2", "7"}, val(PortId(2)), val(PortId(3)), "id", "view:Port:rw", [](World& w) { w.tx->portIs(w.port2); },
       [](World& w) { w.tx->portDel(1); }, "2"},
      {on(&W::resets), 386,
       [reason](World& w) {
         w.resets->reasonsIs(reason(4));
         w.resets->reasonsIs(reason(9));
       },
       {"1", "4", "9"}, val(U8(4)), val(U8(5)), "causeId",
       "Value('ReloadCause::ExtResetReason', ** {'causeId': 4, 'name': 'r', 'description': '', 'source': '', 'mask': 16})",
       [reason](World& w) { w.resets->reasonsIs(reason(6)); }, [](World& w) { w.resets->reasonsDel(1); }, "6"},
  };
  return rows;
}

std::string label(World& w, Collection const& c) {
  return c.subject(w)->fwkType()->mivName().str() + " " + std::to_string(c.id);
}

TEST(KeyedCollections, APortsIdIsReadWhereTheWalkNeedsItsKey) {
  // The key of a port is its own id, read through its getter: by the start (for its bucket) and
  // by each read of the key; a step reads none.
  World w;
  Ptr<GenericIf> view = viewOf(w.tx.ptr());
  U32 const before = w.port1->readCounter();
  auto it = view->attributeIteratorConst(387);
  EXPECT_EQ(w.port1->readCounter() - before, 1u);
  it.key();
  EXPECT_EQ(w.port1->readCounter() - before, 2u);
  it.inc();
  EXPECT_EQ(w.port1->readCounter() - before, 2u);
  // A start at a key reads the id of the port it meets.
  EXPECT_TRUE(view->attributeIteratorKeyConst(387, wrapped(PortId(1))).nonNull());
  EXPECT_EQ(w.port1->readCounter() - before, 3u);
}

TEST(KeyedCollections, AWalkMeetsEachMemberOnceWithReadOnlyKeys) {
  for (Collection const& c : collections()) {
    for (bool isConst : {false, true}) {
      World w;
      SCOPED_TRACE(label(w, c) + (isConst ? " read-only" : " writable"));
      c.fill(w);
      Ptr<GenericIf> view = viewOf(c.subject(w), isConst);
      std::multiset<std::string> met;
      for (auto it = view->attributeIteratorConst(c.id); it.nonNull(); it.inc()) {
        met.insert(it.key()->strRep().str());
        EXPECT_TRUE(it.key()->isConst());
        Ptr<GenericIf const> member = it.obj();
        ASSERT_TRUE(member);
        EXPECT_EQ(member->isConst(), isConst);
      }
      EXPECT_EQ(met, std::multiset<std::string>(c.keys.begin(), c.keys.end()));
      // The member the key names, as the read by key gives it.
      auto at = view->attributeIteratorKeyConst(c.id, c.present(w));
      ASSERT_TRUE(at.nonNull());
      EXPECT_EQ(at.key()->strRep().str(), describe(c.present(w)));
      if (!c.member.empty() && !isConst) {
        EXPECT_EQ(describe(at.obj()), c.member);
      }
      EXPECT_EQ(describe(at.obj()), describe(view->attributeOp({c.id, Op::read}, c.present(w), nullptr)));
      EXPECT_FALSE(view->attributeIteratorKeyConst(c.id, c.absent(w)).nonNull());
      EXPECT_EQ(errorOf([&] { view->attributeIteratorKeyConst(c.id, nullptr); }), "type:" + c.keyName);
    }
  }
}

TEST(KeyedCollections, AMemberRemovedOrAddedBetweenStepsIsNeitherRepeatedNorFollowed) {
  for (Collection const& c : collections()) {
    World w;
    SCOPED_TRACE(label(w, c));
    c.fill(w);
    Ptr<GenericIf> view = viewOf(c.subject(w));
    auto it = view->attributeIteratorConst(c.id);
    ASSERT_TRUE(it.nonNull());
    std::string const first = it.key()->strRep().str();
    // The member stood on leaves the collection: it stays readable until the next step, which
    // goes on with what follows it.
    view->attributeOp({c.id, Op::del}, it.key(), nullptr);
    EXPECT_EQ(it.key()->strRep().str(), first);
    std::set<std::string> rest;
    for (it.inc(); it.nonNull(); it.inc()) EXPECT_TRUE(rest.insert(it.key()->strRep().str()).second);
    std::set<std::string> expected = c.keys;
    expected.erase(first);
    EXPECT_EQ(rest, expected);
    // Copies walk on their own.
    auto a = view->attributeIteratorConst(c.id);
    auto b = a.clone();
    b.inc();
    EXPECT_NE(a.key()->strRep().str(), b.key()->strRep().str());
  }
}

TEST(KeyedCollections, DeferredMemberReportsCarryTheKeyOrCollapseToTheCollection) {
  for (Collection const& c : collections()) {
    for (bool both : {false, true}) {
      World w;
      SCOPED_TRACE(label(w, c) + (both ? " two members" : " one member"));
      Ptr<GenericIf> view = viewOf(c.subject(w));
      Ptr<Recorder> heard = new Recorder;
      view->observerIs(heard);
      Miv::DeferredReports queue;
      view->reportsDeferToIs(&queue);
      c.one(w);
      if (both) c.other(w);
      EXPECT_TRUE(heard->reports.empty());
      queue.run();
      EXPECT_EQ(heard->reports, (std::vector<Report>{{c.id, both ? "" : c.oneKey}}));
    }
  }
}

TEST(KeyedCollections, AValueCollectionHandsOutCopies) {
  World w;
  Ptr<GenericIf> view = viewOf(w.resets.ptr());
  auto it = view->attributeIteratorConst(386);
  Ptr<GenericIf> copy = const_cast<GenericIf*>(it.obj().ptr());
  copy->attributeOp({3, Op::write}, nullptr, text("changed"));
  EXPECT_EQ(w.resets->reasons(1).name.str(), "pin");
  Ptr<GenericIf> read = view->attributeOp({386, Op::read}, wrapped(U8(1)), nullptr);
  read->attributeOp({6, Op::write}, nullptr, wrapped(U32(0)));
  EXPECT_EQ(w.resets->reasons(1).mask, 2u);
}

TEST(KeyedCollections, TwoCollectionsOfOneViewDeliverInIdOrder) {
  struct Case {
    char const* name;
    std::function<void(World&, GenericIf&)> changes;
    std::vector<Report> delivered;
  } const cases[] = {
      {"one member of each", [](World& w, GenericIf&) {
         w.bogon->dummyRegisterGpoBlockIs("r", 1);
         w.bogon->dummySetClearGpoBlockIs("s", 1);
       },
       {{258, "'s'"}, {259, "'r'"}}},
      {"three of one", [](World& w, GenericIf&) {
         for (char const* n : {"r", "s", "t"}) w.bogon->dummyRegisterGpoBlockIs(n, 1);
       },
       {{259, ""}}},
      {"a refresh", [](World&, GenericIf& v) { v.deferRefresh(); }, {{258, ""}, {259, ""}}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Ptr<GenericIf> view = viewOf(w.bogon.ptr());
    Ptr<Recorder> heard = new Recorder;
    view->observerIs(heard);
    Miv::DeferredReports queue;
    view->reportsDeferToIs(&queue);
    c.changes(w, *view);
    queue.run();
    EXPECT_EQ(heard->reports, c.delivered);
  }
}

}  // namespace
