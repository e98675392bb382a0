// The generic interface's runtime on its own: plain value wrappers, the hash map's positions for
// iterations, and the deferral check of a bare view.
#include <gtest/gtest.h>

#include <miv/genericif/Builtin.h>
#include <miv/genericif/GenericIf.h>

namespace {
using Miv::GenericIf;
using Miv::Ptr;

TEST(GenericIfRuntime, BuiltinWrappersHoldACopyAndKnowOnlyTheirType) {
  U32 v = 7;
  Ptr<GenericIf> w = Miv::Builtin<U32>::_fwkType()->genericIf(static_cast<void const*>(&v), true);
  v = 8;
  // Still 7 after v became 8, so the wrapper reads its own copy.
  EXPECT_EQ(*static_cast<U32 const*>(w->voidPtrIs(Miv::Builtin<U32>::_fwkType())), 7u);
  EXPECT_TRUE(w->isConst());
  EXPECT_EQ(w->strRep().str(), "7");
  // The type must match exactly: U8 is refused although 7 would fit in it.
  EXPECT_THROW(w->voidPtrIs(Miv::Builtin<U8>::_fwkType()), Miv::GenericIfTypeException);
  EXPECT_THROW(w->attributeOp({0, GenericIf::AttributeOp::write}, nullptr, nullptr), Miv::GenericIfConstException);
  Ptr<GenericIf> same = Miv::Builtin<U32>::_fwkType()->genericIf(Miv::String8("7"), false);
  // The comparison hands its result back as another wrapper, here around a bool, which the next
  // line unpacks.
  Ptr<GenericIf> eq = w->attributeOp({0, GenericIf::AttributeOp::equal}, same, nullptr);
  EXPECT_TRUE(*static_cast<bool const*>(eq->voidPtrIs(Miv::Builtin<bool>::_fwkType())));
  EXPECT_THROW(Miv::Builtin<U8>::_fwkType()->genericIf(Miv::String8("256"), false), Miv::RangeException);
  Miv::Name const n("led1");
  EXPECT_EQ(Miv::Name::_fwkType()->genericIf(static_cast<void const*>(&n), false)->strRep().str(), "'led1'");
}

/// Members keyed by number, hashed to themselves.
struct Member : Miv::PtrInterface {
  explicit Member(U32 k) : key(k) {}
  U32 key;
  Miv::ChainLink mivChain_;
  U32 mivKey() const noexcept { return key; }
};

TEST(GenericIfRuntime, MapPositionsForIterations) {
  Miv::HashMap<Member, U32, Member> map(4);
  int b = 0;
  EXPECT_EQ(map.core().findNextG(nullptr, &b), nullptr);
  EXPECT_EQ(map.core().startAtHash(nullptr, 0, &b), nullptr);
  EXPECT_EQ(b, -1);
  // These references keep the members alive after deleteMember, so m1 and m3 can still be passed
  // as positions below.
  Ptr<Member> m1 = new Member(1), m2 = new Member(2), m3 = new Member(3);
  for (Member* m : {m1.ptr(), m2.ptr(), m3.ptr()}) map.newMember(m);
  auto const& core = map.core();
  // The walk follows the bit-reversed key. With four buckets its top two bits pick the bucket: key
  // 2 gives 1, key 1 gives 2 and key 3 gives 3, so the order is m2, m1, m3.
  EXPECT_EQ(core.findNextG(nullptr, &b), m2.ptr());
  EXPECT_EQ(b, 1);
  EXPECT_EQ(core.findNextG(m2.ptr(), &b), m1.ptr());
  EXPECT_EQ(b, 2);
  EXPECT_EQ(core.findNextG(m3.ptr(), &b), nullptr);
  b = 1;
  // The search starts after the bucket in b, so 1 leads to m1 in bucket 2.
  EXPECT_EQ(core.findNextBucket(&b), m1.ptr());
  EXPECT_EQ(b, 2);
  EXPECT_EQ(core.startAtHash(nullptr, Miv::bitReverse(1), &b), m1.ptr());
  EXPECT_EQ(b, 2);
  // A member gone from the map is placed again by its key: the walk goes on after its place.
  map.deleteMember(m1.ptr());
  EXPECT_EQ(core.findNextG(m1.ptr(), &b), m3.ptr());
  map.deleteMember(m3.ptr());
  EXPECT_EQ(core.findNextG(m3.ptr(), &b), nullptr);
}

TEST(GenericIfRuntime, ABareViewDefersOnlyToAQueueAndMergesIds) {
  struct Bare : GenericIf {
    Bare() : GenericIf(false) {}
  };
  Ptr<Bare> view = new Bare;
  U8 count = 0;
  // With no queue the report is not deferred and count stays 0, which is why the two deferred
  // calls below bring it to 2.
  EXPECT_FALSE(view->mivOnAttribute(5, &count));
  Miv::DeferredReports queue;
  view->reportsDeferToIs(&queue);
  EXPECT_TRUE(view->mivOnAttribute(5, &count));
  EXPECT_TRUE(view->mivOnAttribute(5, &count));
  EXPECT_EQ(view->mivPending(), 5);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(view->mivOnAttribute(6, nullptr));
  // Ids 5 and 6 cannot both be kept, so the pending id becomes -1 instead of naming one.
  EXPECT_EQ(view->mivPending(), -1);
  count = 254;
  view->mivOnAttribute(5, &count);
  view->mivOnAttribute(5, &count);
  EXPECT_EQ(count, 255) << "the count stops";
  // Five deferred calls leave one entry, since the view is queued once until the queue runs.
  EXPECT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.run(), 1u);
  EXPECT_EQ(view->mivPending(), 0);
  EXPECT_TRUE(queue.empty());
}

}  // namespace
