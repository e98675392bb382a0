// Iteration over an owned collection through its view: the map's order, changes between steps,
// keyed starts, and handles that are stepped past their end, copied, discarded or misused.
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
  Ptr<GenericIf> view = SetClearGpoBlock::_fwkType()->genericIf_(block.ptr(), false);
};

/// The keys met from `it` to the end.
std::vector<U32> walk(GenericIf::AttributeIteratorConst const& it) {
  std::vector<U32> keys;
  for (; it.nonNull(); it.inc()) keys.push_back(as<U32>(it.key()));
  return keys;
}

TEST(CollectionIteration, MeetsEachMemberOnceInTheMapsOrder) {
  Fixture f;
  EXPECT_FALSE(f.view->attributeIteratorConst(bitId).nonNull());
  EXPECT_EQ(f.view->attributeIteratorConst(bitId).state()->bucket, -1);
  for (U32 b : {1u, 2u, 3u}) f.block->bitIs(b);
  // Four buckets: 1 falls in bucket 2, 2 in bucket 1, 3 in bucket 3.
  EXPECT_EQ(walk(f.view->attributeIteratorConst(bitId)), (std::vector<U32>{2, 1, 3}));
  auto it = f.view->attributeIteratorConst(bitId);
  EXPECT_TRUE(it.key()->isConst()) << "keys are read-only, also on a writable view";
  EXPECT_FALSE(it.obj()->isConst());
  Ptr<GenericIf> readOnly = f.view;
  Ptr<GenericIf> ro = SetClearGpoBlock::_fwkType()->genericIf_(f.block.ptr(), true);
  EXPECT_TRUE(ro->attributeIteratorConst(bitId).obj()->isConst());
  // The writable starts: the same walk, members one may change through a writable view only.
  Ptr<GenericIf> const member = f.view->attributeIterator(bitId).obj();
  EXPECT_FALSE(member->isConst());
  EXPECT_TRUE(ro->attributeIterator(bitId).obj()->isConst());
  EXPECT_EQ(as<U32>(f.view->attributeIteratorKey(bitId, value(U32(1))).clone().key()), 1u);
  // An id that is no collection: a handle on nothing.
  EXPECT_FALSE(f.view->attributeIteratorConst(258).nonNull());
}

TEST(CollectionIteration, ChangesBetweenStepsNeitherRepeatNorFollowAStaleLink) {
  struct Case {
    char const* name;
    std::function<void(SetClearGpoBlock&)> change;  ///< made while the walk stands on bit 2
    std::vector<U32> rest;                          ///< what the walk meets after bit 2
  } const cases[] = {
      {"the current member removed", [](SetClearGpoBlock& b) { b.bitDel(2); }, {1, 3}},
      {"the next member removed", [](SetClearGpoBlock& b) { b.bitDel(1); }, {3}},
      {"a member added after", [](SetClearGpoBlock& b) { b.bitIs(5); }, {1, 5, 3}},
      {"a member added before", [](SetClearGpoBlock& b) { b.bitIs(4); }, {1, 3}},
      {"the map grown and the current removed",
       [](SetClearGpoBlock& b) {
         for (U32 i = 8; i < 40; ++i) b.bitIs(i);
         b.bitDel(2);
         for (U32 i = 8; i < 40; ++i) b.bitDel(i);
       },
       {1, 3}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    for (U32 b : {1u, 2u, 3u}) f.block->bitIs(b);
    auto it = f.view->attributeIteratorConst(bitId);
    ASSERT_EQ(as<U32>(it.key()), 2u);
    c.change(*f.block);
    EXPECT_EQ(as<U32>(it.key()), 2u) << "the member stood on stays readable";
    it.inc();
    EXPECT_EQ(walk(it), c.rest);
  }
}

TEST(CollectionIteration, KeyedStartsAndHandlesAtTheirEnd) {
  Fixture f;
  for (U32 b : {1u, 2u, 3u}) f.block->bitIs(b);
  EXPECT_EQ(walk(f.view->attributeIteratorKeyConst(bitId, value(U32(1)))), (std::vector<U32>{1, 3}));
  EXPECT_FALSE(f.view->attributeIteratorKeyConst(bitId, value(U32(9))).nonNull());
  EXPECT_EQ(errorOf([&] { f.view->attributeIteratorKeyConst(bitId, nullptr); }), "type:bitpos");
  EXPECT_EQ(errorOf([&] { f.view->attributeIteratorKeyConst(bitId, value(Miv::String8("1"))); }),
            "type:Builtin<Miv::String8>");

  // At the end a step does nothing and reads give null: the walk never starts again.
  auto it = f.view->attributeIteratorConst(bitId);
  walk(it);
  for (int i = 0; i < 3; ++i) it.inc();
  EXPECT_FALSE(it.nonNull());
  EXPECT_EQ(it.key(), nullptr);
  EXPECT_EQ(it.obj(), nullptr);

  // A copy walks on its own; the state is the handle's: discarding it twice, or never, is safe.
  auto a = f.view->attributeIteratorConst(bitId);
  auto b = a.clone();
  b.inc();
  EXPECT_EQ(as<U32>(a.key()), 2u);
  EXPECT_EQ(as<U32>(b.key()), 1u);
  f.view->attributeIterator_iterDel(a);
  f.view->attributeIterator_iterDel(a);
  EXPECT_FALSE(a.nonNull());
  a.inc();
  EXPECT_EQ(walk(b), (std::vector<U32>{1, 3}));
}

TEST(CollectionIteration, AHandleOfAnotherViewIsRefusedAndTheMapOutlivesAMove) {
  Fixture f, g;
  f.block->bitIs(1);
  auto it = f.view->attributeIteratorConst(bitId);
  EXPECT_EQ(errorOf([&] { g.view->attributeIterator_iterInc(it); }), "type:Miv::GenericIf::AttributeIteratorConst");
  EXPECT_EQ(errorOf([&] { g.view->attributeIterator_iterObj(it); }), "type:Miv::GenericIf::AttributeIteratorConst");
  // The handle holds the block whose map it walks, also after the view moved and the block's
  // last other reference went.
  Miv::Entity const* walked = f.block.ptr();
  f.view->notifierIs(g.block);
  f.block = nullptr;
  EXPECT_EQ(it.state()->holder.ptr(), walked);
  EXPECT_EQ(as<U32>(it.key()), 1u);
  it.inc();
  EXPECT_FALSE(it.nonNull());
}

TEST(CollectionIteration, AViewWithoutEntityRefusesWithItsTypeName) {
  Ptr<GenericIf> view = SetClearGpoBlock::_fwkType()->genericIf_(nullptr, false);
  EXPECT_EQ(errorOf([&] { view->attributeIteratorConst(bitId); }), "type:SetClearGpoBlock");
  EXPECT_EQ(errorOf([&] { view->attributeOp({bitId, Op::count}, nullptr, nullptr); }), "type:SetClearGpoBlock");
  EXPECT_EQ(errorOf([&] { view->attributeOp({258, Op::read}, nullptr, nullptr); }), "type:SetClearGpoBlock");
}

}  // namespace
