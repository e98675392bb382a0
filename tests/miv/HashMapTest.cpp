#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include <miv/core/HashMap.h>

namespace {

struct Item : Miv::PtrInterface {
  explicit Item(U32 k, int* deaths = nullptr) : key(k), deaths(deaths) {}
  ~Item() override {
    if (deaths) ++*deaths;
  }
  U32 mivKey() const noexcept { return key; }
  U32 key;
  int* deaths;
  Miv::ChainLink mivChain_;
};
using Map = Miv::HashMap<Item, U32, Item>;

TEST(HashMap, BucketRuleIsTheBitReversedHash) {
  EXPECT_EQ(Miv::bitReverse(1), 0x80000000u);
  EXPECT_EQ(Miv::bitReverse(0x80000000u), 1u);
  EXPECT_EQ(Miv::bitReverse(0x0000ff01u), 0x80ff0000u);
  // With four buckets, keys 0..3 fall in buckets 0, 2, 1, 3: iteration order shows it.
  Map m(4);
  for (U32 k : {0u, 1u, 2u, 3u}) m.newMember(new Item(k));
  std::vector<U32> order;
  for (auto it = m.iterator(); it; ++it) order.push_back(it->key);
  EXPECT_EQ(order, (std::vector<U32>{0, 2, 1, 3}));
}

TEST(HashMap, RemovingTheCurrentMemberThenAdvancingVisitsEveryOther) {
  // Many keys per bucket so that chains are long and removals fall mid-chain.
  for (U32 stride : {1u, 2u, 7u}) {
    Map m(1);
    std::set<U32> all;
    for (U32 i = 0; i < 200; ++i) {
      m.newMember(new Item(i * stride));
      all.insert(i * stride);
    }
    std::set<U32> seen;
    for (auto it = m.iterator(); it; ++it) {
      seen.insert(it->key);
      if (it->key % 3 == 0) {
        Miv::Ptr<Item> gone = m.deleteMember(it.ptr());
        ASSERT_TRUE(gone);
        EXPECT_FALSE(gone->mivChain_) << "a removed member keeps no link";
      }
    }
    EXPECT_EQ(seen, all) << "stride " << stride;
    EXPECT_EQ(m.members(), 200u - 67u);
  }
}

TEST(HashMap, RemovalOfAMemberOfAnotherMapOrOfNoneChangesNothing) {
  Map a(4), b(4);
  Miv::Ptr<Item> x = new Item(5);
  a.newMember(x.ptr());
  Miv::Ptr<Item> stray = new Item(5);
  EXPECT_FALSE(b.deleteMember(x.ptr()));
  EXPECT_FALSE(a.deleteMember(stray.ptr()));
  EXPECT_FALSE(a.core().isMember(stray.ptr()));
  EXPECT_EQ(a.members(), 1u);
  EXPECT_EQ(a.find(5), x.ptr());
}

TEST(HashMap, EmptyingALongChainDoesNotRecurse) {
  int deaths = 0;
  {
    Map m(1);  // one bucket: a single chain of every member
    for (U32 i = 0; i < 300000; ++i) m.newMember(new Item(i, &deaths));
  }
  EXPECT_EQ(deaths, 300000);
}

TEST(HashMap, GrowthKeepsEveryMemberFindable) {
  Map m(4);
  for (U32 i = 0; i < 5000; ++i) m.newMember(new Item(i * 2654435761u));
  EXPECT_GT(m.core().buckets(), 4u);
  for (U32 i = 0; i < 5000; ++i) ASSERT_NE(m.find(i * 2654435761u), nullptr);
  EXPECT_EQ(m.find(3), nullptr);
  EXPECT_EQ(m.iteratorConst(2654435761u)->key, 2654435761u);
  EXPECT_FALSE(m.iteratorConst(3));
}

}  // namespace
