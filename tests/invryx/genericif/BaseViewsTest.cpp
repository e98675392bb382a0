// Views whose type has a base: the MAX24305 derivatives with a base class of the same unit and
// two adapters, and the GPO, sensor and interrupt-bit types whose base is another library's view.
#include <gtest/gtest.h>

#include <invryx/genericif/blocks/Max24305ConfigBlock.h>
#include <siblings/Inventory/genericif/Gpo.h>

#include "World.h"

namespace {
using namespace GenericIfTest;

TEST(BaseViews, ADerivedViewOfTheSameUnitHasOneAdapterInTheListAndFollowsMoves) {
  Ptr<Max24305ConfigBlock> a = new Max24305ConfigBlock("a", 0), b = new Max24305ConfigBlock("b", 0);
  Ptr<Fru::Ham> ham = new Fru::Ham("ham");
  Ptr<GenericIf> view = viewOf(a.ptr());
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  EXPECT_EQ(reactors(*a), 1u);
  a->hamIs(ham);
  a->spiResetSupportedIs(true);
  EXPECT_EQ(heard->reports, (std::vector<Report>{{386, ""}, {514, ""}})) << "each change once";

  view->notifierIs(b);
  EXPECT_EQ(reactors(*a), 0u);
  EXPECT_EQ(reactors(*b), 1u);
  // The old entity may go: no adapter of the view, registered or not, still refers to it.
  a = nullptr;
  heard->reports.clear();
  b->hamIs(ham);
  EXPECT_EQ(heard->reports, (std::vector<Report>{{386, ""}}));
  view->notifierIs(nullptr);
  EXPECT_EQ(reactors(*b), 0u);
  b->hamIs(nullptr);
  EXPECT_EQ(heard->reports.size(), 1u);
}

TEST(BaseViews, ADerivedViewSwitchesAndZombiesBothAdaptersOnce) {
  Ptr<Max24305StatusBlock> block = new Max24305StatusBlock("s", 0);
  Ptr<Fru::Ham> ham = new Fru::Ham("ham");
  Ptr<GenericIf> view = viewOf(block.ptr());
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  view->hasNotificationActiveIs(false);
  EXPECT_EQ(reactors(*block), 0u);
  block->hamIs(ham);
  view->hasNotificationActiveIs(true);
  EXPECT_EQ(reactors(*block), 1u) << "the own adapter is linked again, the base part's is not";
  block->hamIs(nullptr);
  view->mivDoZombieReactors(true);
  EXPECT_EQ(reactors(*block), 0u);
  block->hamIs(ham);
  EXPECT_EQ(heard->reports, (std::vector<Report>{{386, ""}}));
}

TEST(BaseViews, AnotherLibrarysBaseViewServesTheInheritedAttributesAndLeavesNothingBehind) {
  World w;
  Ptr<GenericIf> view = viewOf(w.sc1.ptr());
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  U32 const before = reactors(*w.sc1);
  EXPECT_EQ(describe(view->attributeOp({258, Op::read}, nullptr, nullptr)), "0");
  view->attributeOp({258, Op::write}, nullptr, wrapped(ActiveType::activeLow));
  EXPECT_EQ(w.sc1->activeType(), ActiveType::activeLow);
  EXPECT_EQ(reactors(*w.sc1), before) << "the base view made for the call is gone with its adapter";
  EXPECT_EQ(heard->reports, (std::vector<Report>{{258, ""}})) << "reported once, by the view asked";
  // The base view of the same entity, from the runtime.
  Ptr<GenericIf> base = static_cast<Miv::GenericIfPtrInterface&>(*view).baseGenericIf();
  EXPECT_EQ(base->type(), Gpo::_fwkType());
  EXPECT_EQ(errorOf([&] { base->attributeOp({386, Op::read}, nullptr, nullptr); }), "unknownAttr:bitpos");
  EXPECT_EQ(errorOf([&] { base->voidPtrIs(SetClearGpo::_fwkType()); }), "type:Gpo");

  // The sensor: its own value, and the sixteen of TempSensor through TempSensor's view.
  Ptr<GenericIf> sensor = viewOf(w.sensor.ptr(), true);
  EXPECT_EQ(describe(sensor->attributeOp({271, Op::read}, nullptr, nullptr)), "0");
  EXPECT_EQ(sensor->attributeId("ignoreForBoardInitialization"), 274);
  EXPECT_EQ(sensor->attributeString(274).str(), "ignoreForBoardInitialization");
  EXPECT_EQ(errorOf([&] { sensor->attributeOp({272, Op::write}, nullptr, wrapped(true)); }), constError);
}

}  // namespace
