// Change reports of a view: at once, or deferred to a queue that the application runs, with a
// keyed collection's pending key and count; observers that throw or drop the view.
#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <invryx/genericif/fpga/SetClearGpoBlock.h>

#include "Views.h"

namespace {
using namespace GenericIfTest;
using Inventory::SetClearGpoBlock;
constexpr Miv::AttributeId bitId = SetClearGpoBlock::MivAttr::bit;

struct Fixture {
  Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 0);
  Ptr<GenericIf> view;
  Ptr<Recorder> heard = new Recorder;
  Miv::DeferredReports queue;
  explicit Fixture(bool isConst = false) : view(SetClearGpoBlock::_fwkType()->genericIf_(block.ptr(), isConst)) {
    view->observerIs(heard);
  }
  void defer() { view->reportsDeferToIs(&queue); }
};

TEST(ChangeReports, AMemberChangeIsReportedAtOnceWithItsKeyCarryingTheViewsFlag) {
  for (bool isConst : {false, true}) {
    Fixture f(isConst);
    f.block->bitIs(5);
    f.block->bitIs(5);  // present: not notified, not reported
    f.block->bitDel(5);
    EXPECT_EQ(f.heard->reports, (std::vector<Report>{{bitId, "5", isConst}, {bitId, "5", isConst}}));
  }
}

TEST(ChangeReports, DeferredReportsCollapseByCollection) {
  struct Case {
    char const* name;
    std::function<void(Fixture&)> changes;
    std::vector<Report> delivered;
  } const cases[] = {
      {"one member", [](Fixture& f) { f.block->bitIs(7); }, {{bitId, "7"}}},
      {"two members", [](Fixture& f) { f.block->bitIs(5), f.block->bitIs(7); }, {{bitId, ""}}},
      {"one member, twice", [](Fixture& f) { f.block->bitIs(7), f.block->bitDel(7); }, {{bitId, ""}}},
      {"three hundred members: the count stops, the collection is reported",
       [](Fixture& f) {
         for (U32 b = 0; b < 300; ++b) f.block->bitIs(b);
       },
       {{bitId, ""}}},
      {"a refresh with no member pending", [](Fixture& f) { f.view->deferRefresh(); }, {{bitId, ""}}},
      {"nothing", [](Fixture&) {}, {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.defer();
    c.changes(f);
    EXPECT_TRUE(f.heard->reports.empty());
    f.queue.run();
    EXPECT_EQ(f.heard->reports, c.delivered);
    f.heard->reports.clear();
    f.queue.run();
    EXPECT_TRUE(f.heard->reports.empty()) << "a delivery is made once";
  }
}

TEST(ChangeReports, AReportWhileAnotherIsPendingDefersTooAndAnotherIdMakesItAWalk) {
  // The view defers no more once the first report is taken: what comes next still waits, so no
  // key is overwritten before its report is made.
  Fixture f;
  f.defer();
  f.block->bitIs(5);
  f.view->reportsDeferToIs(nullptr);
  f.block->bitIs(7);
  EXPECT_TRUE(f.heard->reports.empty());
  EXPECT_EQ(f.view->mivPending(), bitId);
  f.view->mivOnAttribute(258, nullptr);
  EXPECT_EQ(f.view->mivPending(), -1);
  f.queue.run();
  EXPECT_EQ(f.heard->reports, (std::vector<Report>{{bitId, ""}}));
}

TEST(ChangeReports, AnObserverThatThrowsLosesNoLaterReport) {
  Fixture f;
  Ptr<Recorder> second = new Recorder;
  f.heard->then = [](Miv::AttributeId) { throw Miv::RangeException("observer"); };
  f.view->observerIs(second);
  f.block->bitIs(5);
  f.defer();
  f.block->bitIs(6);
  f.queue.run();
  f.view->deferRefresh();
  f.queue.run();
  EXPECT_EQ(f.heard->exceptions, (std::vector<Miv::AttributeId>{bitId, bitId, bitId}));
  EXPECT_EQ(second->reports, (std::vector<Report>{{bitId, "5"}, {bitId, "6"}, {bitId, ""}}));
}

TEST(ChangeReports, AViewDroppedByItsOwnObserverFinishesTheReport) {
  for (bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "deferred" : "at once");
    Fixture f;
    if (deferred) f.defer();
    f.heard->then = [&](Miv::AttributeId) { f.view = nullptr; };
    f.block->bitIs(5);
    f.queue.run();
    EXPECT_EQ(f.heard->reports.size(), 1u);
    EXPECT_EQ(f.view, nullptr);
    EXPECT_EQ(reactors(*f.block), 0u) << "its adapter left the block with it";
  }
}

TEST(ChangeReports, AnOverrideOfRedispatchDefersTheRestOfAWalk) {
  struct Budget : SetClearGpoBlock::GenericIf_ {
    using GenericIf_::GenericIf_;
    int calls = 0;
    void redispatch(Miv::ActivitySm* sm) override {
      ++calls;
      sm->delivering = false;  // out of time: what the walk reports next defers again
    }
  };
  Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 0);
  Ptr<Budget> view = new Budget(block, false);
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  Miv::DeferredReports queue;
  view->reportsDeferToIs(&queue);
  block->bitIs(5);
  view->mivOnAttribute(258, nullptr);  // a second id: the delivery walks every attribute
  EXPECT_EQ(queue.run(), 1u);
  EXPECT_EQ(view->calls, 1);
  EXPECT_TRUE(heard->reports.empty());
  EXPECT_EQ(view->mivPending(), bitId) << "bit 5's report waits for the next run";
  EXPECT_EQ(queue.size(), 1u);
}

}  // namespace

namespace {

TEST(ChangeReports, AQueueThatGoesFirstLeavesItsViewsNothingToTouchAndLosesNoReport) {
  struct Case {
    char const* name;
    bool anotherQueue;              ///< the view is given another queue, else none
    std::vector<Report> afterwards; ///< heard once the view has its new setting (and the queue ran)
  } const cases[] = {
      {"another queue", true, {{bitId, ""}}},
      {"none: at once", false, {{bitId, ""}}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    {
      Miv::DeferredReports gone;
      f.view->reportsDeferToIs(&gone);
      f.block->bitIs(5);
    }
    f.block->bitIs(7);  // deferred still: the view must not report 7 before 5
    EXPECT_TRUE(f.heard->reports.empty());
    Miv::DeferredReports next;
    f.view->reportsDeferToIs(c.anotherQueue ? &next : nullptr);
    next.run();
    EXPECT_EQ(f.heard->reports, c.afterwards);
    f.heard->reports.clear();
    f.block->bitIs(9);
    next.run();
    EXPECT_EQ(f.heard->reports, (std::vector<Report>{{bitId, "9"}}));
  }
}

}  // namespace

namespace {

TEST(ChangeReports, AViewsOwnFailureInADeliveryEndsItsOwnOnlyAndIsRaised) {
  // Not an observer's throw (that one goes to the observer): the view's own step fails.
  struct Failing : SetClearGpoBlock::GenericIf_ {
    using GenericIf_::GenericIf_;
    void redispatch(Miv::ActivitySm*) override { throw Miv::RangeException("out of order"); }
  };
  Ptr<SetClearGpoBlock> a = new SetClearGpoBlock("a", 0), b = new SetClearGpoBlock("b", 0);
  Ptr<GenericIf> failing = new Failing(a, false);
  Ptr<GenericIf> fine = SetClearGpoBlock::_fwkType()->genericIf_(b.ptr(), false);
  Ptr<Recorder> heard = new Recorder;
  fine->observerIs(heard);
  Miv::DeferredReports queue;
  failing->reportsDeferToIs(&queue);
  fine->reportsDeferToIs(&queue);
  failing->deferRefresh();  // a walk, which calls redispatch
  b->bitIs(3);
  EXPECT_THROW(queue.run(), Miv::RangeException);
  EXPECT_EQ(heard->reports, (std::vector<Report>{{bitId, "3"}})) << "the view after it is delivered";
  EXPECT_TRUE(queue.empty());
}

}  // namespace
