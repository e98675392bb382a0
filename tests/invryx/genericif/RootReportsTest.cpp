// The controller's change reports through its view: at once, with keys of every key type, and
// deferred to a queue, a collection with one pending key reporting it and with several its id
// alone; deliveries that walk every attribute; observers that throw or drop the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "RootView.h"

namespace {
using namespace GenericIfTest;
using M = PciRyx::MivAttr;
using Inventory::ComponentBase;
using Inventory::PciComponent;

// A populated controller with a view on it and a Recorder listening to that view. Reports arrive
// at once until defer() is called; from then on they wait for queue.run(). The base class is built
// first, so its attributes are already set when the view is made, and none of that setup shows up
// in heard->reports.
struct Watched : Controller {
  Ptr<GenericIf> view;
  Ptr<Recorder> heard = new Recorder;
  Miv::DeferredReports queue;
  // The member named view hides the base's method of the same name, so the call has to be
  // qualified.
  explicit Watched(bool isConst = false) : view(Controller::view(isConst)) { view->observerIs(heard); }
  void defer() { view->reportsDeferToIs(&queue); }
  // The cast is unchecked. It holds because Controller::view() makes the view from the PciRyx type
  // object.
  PciRyx::GenericIf_& rootView() { return static_cast<PciRyx::GenericIf_&>(*view); }
};

// Runs the same changes through both kinds of view, since a read-only view still has to report
// what others change. Keyed reports are expected with the view's constness as third field; unkeyed
// ones leave that field at its default.
TEST(RootReports, EachChangeIsReportedAtOnceWithItsKey) {
  for (bool isConst : {false, true}) {
    SCOPED_TRACE(isConst ? "read-only" : "writable");
    Watched w(isConst);
    // The setup stored 5, so 6 is a real change.
    w.root->romOffsetIs(6);
    w.root->romOffsetIs(6);  // the value stored: not notified, not reported
    w.root->descriptionIs("card");
    w.root->connectionIs(2);
    w.root->ledBlockIs("led2", 2, Units::Meters(0), Units::Meters(0));
    w.root->tempSensorIs(5);
    // The setup added the member keyed 2.5, so this delete removes something and is reported under
    // that key.
    w.root->mdioBusSpeedBitsDel(Units::Megahertz(2.5));
    w.root->cardPresentGpoIs(9, w.gpo);
    w.root->psuPresentGpoDel(1);
    w.root->spiAccelBlockIs(6, 0);
    // Whole vectors are compared, so the order of the reports must match the order of the calls
    // above.
    EXPECT_EQ(w.heard->reports, (std::vector<Report>{{M::romOffset, ""},
                                                     {ComponentBase::MivAttr::description, ""},
                                                     {PciComponent::MivAttr::connection, ""},
                                                     {M::ledBlock, "'led2'", isConst},
                                                     {M::tempSensor, "5", isConst},
                                                     {M::mdioBusSpeedBits, "2.5", isConst},
                                                     {M::cardPresentGpo, "9", isConst},
                                                     {M::psuPresentGpo, "1", isConst},
                                                     {M::spiAccelBlock, "6", isConst}}));
  }
}

TEST(RootReports, KeysAreWrappedByTheirKeyTypes) {
  struct KeyType : Recorder {
    std::vector<Miv::MivType const*> types;
    // The key is dereferenced without a null check, so this observer may hear keyed changes alone;
    // an unkeyed one such as romOffset would crash the test.
    void onAttribute(GenericIf const&, Miv::AttributeId, Ptr<GenericIf const> const& key) override {
      types.push_back(key->type());
    }
  };
  Watched w;
  Ptr<KeyType> keys = new KeyType;
  w.view->observerIs(keys);
  w.root->tempSensorIs(5);
  w.root->mdioBusSpeedBitsIs(Units::Megahertz(4), 1);
  w.root->cardPresentGpoIs(9, w.gpo);
  w.root->psuPresentGpoIs(2, w.gpo);
  w.root->smbusZorlaProxyIs(7);
  w.root->userFpgaIs("u");
  // Type objects are compared by address, in call order. The psuPresentGpo key is a plain unsigned
  // char and therefore arrives as a Builtin, unlike the slot and sensor ids.
  EXPECT_EQ(keys->types, (std::vector<Miv::MivType const*>{
                             Hardware::SensorId::_fwkType(), Units::Megahertz::_fwkType(), Fru::SlotId::_fwkType(),
                             Miv::Builtin<unsigned char>::_fwkType(), Hardware::KobusAccelId::_fwkType(),
                             Miv::Name::_fwkType()}));
}

// Each case makes its changes while reports are deferred, then compares what one run of the queue
// delivers. A delivered entry with key "walk" is a marker, not an expected report: it selects the
// counting branch below.
TEST(RootReports, DeferredReportsCollapseByCollection) {
  struct Case {
    char const* name;
    std::function<void(Watched&)> changes;
    std::vector<Report> delivered;
  } const cases[] = {
      {"a value", [](Watched& w) { w.root->romOffsetIs(6); }, {{M::romOffset, ""}}},
      {"one member", [](Watched& w) { w.root->ledBlockDel("led1"); }, {{M::ledBlock, "'led1'"}}},
      {"two members", [](Watched& w) { w.root->ledBlockDel("led1"), w.root->userFpgaIs("u"); }, {{-1, "walk"}}},
      {"two members of one collection",
       [](Watched& w) {
         w.root->ledBlockDel("led1");
         w.root->ledBlockIs("led2", 2, Units::Meters(0), Units::Meters(0));
       },
       {{M::ledBlock, ""}}},
      {"three hundred members: the count stops, the collection is reported",
       [](Watched& w) {
         // The slots run from 100 to 399 and miss slot 7 from the setup, so all 300 are new
         // members.
         for (U32 s = 0; s < 300; ++s) w.root->cardPresentGpoIs(s + 100, w.gpo);
       },
       {{M::cardPresentGpo, ""}}},
      {"a node-held member", [](Watched& w) { w.root->smbusZorlaProxyDel(2); }, {{M::smbusZorlaProxy, "2"}}},
      {"nothing", [](Watched&) {}, {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Watched w;
    w.defer();
    c.changes(w);
    EXPECT_TRUE(w.heard->reports.empty());
    w.queue.run();
    // The emptiness test must come first, because the case "nothing" has no element 0 to look at.
    if (!c.delivered.empty() && c.delivered[0].key == "walk") {
      // Two ids pending: every attribute is reported, the collections by what each has pending.
      auto const& r = w.heard->reports;
      EXPECT_EQ(std::count(r.begin(), r.end(), Report{M::ledBlock, "'led1'"}), 1);
      EXPECT_EQ(std::count(r.begin(), r.end(), Report{M::userFpga, "'u'"}), 1);
      // The 55 attributes without key, plus one keyed report for each of the two collections with
      // a pending member.
      EXPECT_EQ(r.size(), 55u + 2u);
    } else {
      EXPECT_EQ(w.heard->reports, c.delivered);
    }
    // Clearing first makes the second run show whether anything was left pending.
    w.heard->reports.clear();
    w.queue.run();
    EXPECT_TRUE(w.heard->reports.empty()) << "a delivery is made once";
  }
}

TEST(RootReports, AWalkReportsEveryAttributeInIdOrder) {
  for (Miv::AttributeId pending : {-1, -2}) {
    SCOPED_TRACE(pending);
    Watched w;
    w.defer();
    if (pending == -1) {
      // These calls feed the view directly and leave the controller unchanged. Two different ids
      // with no key are enough to turn the pending state into -1.
      w.view->mivOnAttribute(M::romOffset, nullptr);
      w.view->mivOnAttribute(M::chipId, nullptr);
    } else {
      w.view->deferRefresh();
    }
    ASSERT_EQ(w.view->mivPending(), pending);
    w.queue.run();
    std::vector<Miv::AttributeId> ids;
    for (Report const& r : w.heard->reports) {
      // No collection has a pending member here, so even those reported with -2 come without a
      // key.
      EXPECT_EQ(r.key, "");
      ids.push_back(r.id);
    }
    // The base types' 14 and the controller's 41 without key; with -2 its 23 collections too.
    ASSERT_EQ(ids.size(), pending == -1 ? 55u : 78u);
    // This check accepts equal neighbours, so a repeated id would pass it; the size and the counts
    // around it guard against that.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.front(), ComponentBase::MivAttr::description);
    EXPECT_EQ(ids.back(), M::ham);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), M::ledBlock), pending == -1 ? 0 : 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), PciComponent::MivAttr::connection), 1);
  }
}

TEST(RootReports, WhileDeferringTheCollectionAsAWholeIsReportedAtOnce) {
  Watched w;
  w.defer();
  w.root->ledBlockDel("led1");
  // Called without a key, the reaction skips the queue. The pending 'led1' must survive it and
  // still be delivered by the run below.
  w.rootView().onLedBlock();
  EXPECT_EQ(w.heard->reports, (std::vector<Report>{{M::ledBlock, ""}}));
  w.queue.run();
  EXPECT_EQ(w.heard->reports, (std::vector<Report>{{M::ledBlock, ""}, {M::ledBlock, "'led1'"}}));
}

// The first observer throws on every report, and the second must still receive them all, both at
// once and from the queue.
TEST(RootReports, AnObserverThatThrowsLosesNoReport) {
  for (bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "deferred" : "at once");
    Watched w;
    Ptr<Recorder> second = new Recorder;
    w.heard->then = [](Miv::AttributeId) { throw Miv::RangeException("observer"); };
    w.view->observerIs(second);
    if (deferred) w.defer();
    w.root->romOffsetIs(6);
    w.root->ledBlockDel("led1");
    w.queue.run();
    // Made after the first run, so in deferred mode this is the single pending change and arrives
    // with its key "3", as the last report.
    w.root->tempSensorDel(3);
    w.queue.run();
    std::vector<Report> const all{{M::romOffset, ""}, {M::ledBlock, "'led1'"}, {M::tempSensor, "3"}};
    if (deferred) {
      // Two ids at first: a walk, with the member's key.
      EXPECT_EQ(std::count(second->reports.begin(), second->reports.end(), all[1]), 1);
      EXPECT_EQ(second->reports.back(), all[2]);
    } else {
      EXPECT_EQ(second->reports, all);
    }
    // Each throw is handed back to the observer that threw, one exception for each report the
    // second observer heard.
    EXPECT_EQ(w.heard->exceptions.size(), second->reports.size());
    EXPECT_TRUE(w.calls->log.size() == 3u) << "the controller's other reactors heard every change";
  }
}

TEST(RootReports, AViewDroppedByItsOwnObserverFinishesTheReport) {
  for (bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "deferred" : "at once");
    Watched w;
    if (deferred) w.defer();
    // Drops the test's own reference to the view while that view is still in the middle of
    // reporting.
    w.heard->then = [&](Miv::AttributeId) { w.view = nullptr; };
    w.root->ledBlockDel("led1");
    w.queue.run();
    EXPECT_EQ(w.heard->reports.size(), 1u);
    EXPECT_EQ(w.view, nullptr);
    // The remaining reactor is the RootCalls object registered by the setup.
    EXPECT_EQ(reactors(*w.root), 1u) << "its adapter left the controller with it";
  }
}

}  // namespace
