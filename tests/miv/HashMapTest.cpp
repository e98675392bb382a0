#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

namespace {

// A member whose key hashes coarsely, so that members of equal hash share a chain.
struct Coarse {
  U32 value;
  bool operator==(Coarse const& o) const noexcept { return value == o.value; }
  U32 mivHash() const noexcept { return value % 5; }
};
struct CoarseItem : Miv::PtrInterface {
  explicit CoarseItem(U32 k) : key{k} {}
  Coarse mivKey() const noexcept { return key; }
  Coarse key;
  Miv::ChainLink mivChain_;
};
using CoarseMap = Miv::HashMap<CoarseItem, Coarse, CoarseItem>;

TEST(HashMap, IterationOrderIsTheReversedHashInEveryTableSizeNewestFirstOnEqualHashes) {
  std::vector<U32> keys;
  for (U32 i = 0; i < 300; ++i) keys.push_back(i * 2654435761u >> 7);
  std::vector<U32> sorted = keys;
  std::sort(sorted.begin(), sorted.end(), [](U32 a, U32 b) { return Miv::bitReverse(a) < Miv::bitReverse(b); });
  for (U32 initial : {1u, 4u, 64u, 1024u}) {
    Map m(initial);
    std::vector<U32> order;
    for (U32 k : keys) m.newMember(new Item(k));
    for (auto it = m.iteratorConst(); it; ++it) order.push_back(it->key);
    EXPECT_EQ(order, sorted) << "initial size " << initial;
  }
  // Equal hashes: the newest first, before and after growth.
  CoarseMap c(1);
  for (U32 k : {3u, 8u, 13u}) c.newMember(new CoarseItem(k));  // all hash 3
  for (U32 round = 0; round < 2; ++round) {
    std::vector<U32> order;
    for (auto it = c.iteratorConst(); it; ++it) {
      if (it->key.mivHash() == 3) order.push_back(it->key.value);
    }
    EXPECT_EQ(order, (std::vector<U32>{13, 8, 3})) << "round " << round;
    for (U32 k = 100; k < 140; ++k) c.newMember(new CoarseItem(k * 5));  // hash 0: grows the table
  }
}

// Passes under random changes: removals at the iterator and elsewhere (visited or not, the
// member after the current one included), insertions that make the table grow, members
// re-created under the key just removed, over keys whose hashes are equal in runs.
TEST(HashMap, APassMeetsOnceEveryMemberPresentThroughoutWhateverChangesMeanwhile) {
  for (U32 seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    auto below = [&rng](U32 n) { return U32(rng() % n); };
    CoarseMap m(1 + below(8));
    std::vector<Miv::Ptr<CoarseItem>> start;
    for (U32 n = below(40), k = 0; k < n; ++k) {
      U32 const key = below(60);
      if (m.find(Coarse{key})) continue;
      Miv::Ptr<CoarseItem> item = new CoarseItem(key);
      m.newMember(item.ptr());
      start.push_back(item);
    }
    std::set<CoarseItem*> removed;
    std::vector<Miv::Ptr<CoarseItem>> met;  // held, so that no address is reused during the pass
    auto removeKey = [&](U32 key) {
      if (CoarseItem* e = m.find(Coarse{key})) removed.insert(m.deleteMember(e).ptr());
    };
    U32 steps = 0;
    for (auto it = m.iterator(); it; ++it) {
      ASSERT_LT(++steps, 10000u) << "seed " << seed << ": the pass does not end";
      ASSERT_TRUE(m.core().isMember(it.ptr())) << "seed " << seed;
      ASSERT_EQ(std::count(met.begin(), met.end(), Miv::Ptr<CoarseItem>(it.ptr())), 0) << "seed " << seed;
      met.push_back(it.ptr());
      U32 const key = it->key.value;
      switch (below(6)) {
        case 0:  // removal at the iterator, then the key made again
          removed.insert(m.deleteMember(it.ptr()).ptr());
          if (below(2)) m.newMember(new CoarseItem(key));
          break;
        case 1:  // removal at the iterator, then another one, anywhere
          removed.insert(m.deleteMember(it.ptr()).ptr());
          removeKey(below(60));
          break;
        case 2:  // removals elsewhere
          for (U32 n = below(4); n; --n) removeKey(below(60));
          break;
        case 3:  // insertions, often enough to grow the table
          for (U32 n = below(12); n; --n) {
            U32 const k = below(60);
            if (!m.find(Coarse{k})) m.newMember(new CoarseItem(k));
          }
          break;
        default:
          break;
      }
    }
    for (auto const& s : start) {
      bool const throughout = !removed.count(s.ptr());
      if (throughout) {
        EXPECT_EQ(std::count(met.begin(), met.end(), s), 1) << "seed " << seed << " key " << s->key.value;
      }
    }
  }
}

TEST(HashMap, CopiesOfAnIteratorFindTheirWayAndAnIteratorOutlivesItsMapAtTheEnd) {
  Map::Iterator kept;
  Miv::Ptr<Item> held;
  {
    Map m(4);
    for (U32 k : {1u, 2u, 3u}) m.newMember(new Item(k));
    Map::Iterator a = m.iterator();
    Map::Iterator b = a;  // a copy, on the same member
    held = a.ptr();
    m.deleteMember(a.ptr());
    ++a;
    Map::Iterator c = b;  // a copy made after the removal
    ++b;
    ++c;
    EXPECT_EQ(a.ptr(), b.ptr()) << "both go on where the removed member stood";
    EXPECT_EQ(c.ptr(), b.ptr());
    EXPECT_TRUE(m.core().isMember(a.ptr()));
    kept = a;
  }
  EXPECT_FALSE(kept) << "the map went: its iterators are at the end";
  ++kept;
  EXPECT_FALSE(kept);
  EXPECT_EQ(held->references(), 1u) << "and hold nothing";
}

}  // namespace
