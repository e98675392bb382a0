// Passes over the keyed collections while their callbacks change them, allocation failures in a
// first get-or-create, owners released by their own reactors, and the lookup of the root's
// collections held through nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "pattern/CollectionKinds.h"
#include "pattern/FailingAllocation.h"

namespace {
using namespace CollectionTest;
using Inventory::PciRyx;

/// The bucket of `hash` in a table of four, the size every collection starts with.
U32 bucketOfFour(U32 hash) { return Miv::bitReverse(hash) >> 30; }

TEST(CollectionPass, DelAllEndsWhenAReactorRecreatesEachRemovedMember) {
  for (Kind const& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Miv::Ptr<Miv::Entity> owner = kind.make();
    for (int n = 0; n < 8; ++n) kind.add(*owner, n);
    Miv::Entity* const raw = owner.ptr();
    std::map<int, int> removals;
    int recreated = 0;
    auto r = kind.reactor(
        *owner,
        [&](int n) {
          if (kind.has(*raw, n)) return;  // told of its creation
          ++removals[n];
          if (++recreated <= 100) kind.add(*raw, n);  // enough to see a pass that does not end
        },
        true);
    kind.delAll(*owner);
    EXPECT_EQ(recreated, 8);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(removals[n], 1) << n;
    EXPECT_EQ(kind.members(*owner), 8u) << "the members made again lie behind the pass";
    if (!kind.owned) continue;
    // The teardown's own pass ends too; what the reactor makes meanwhile goes with the owner.
    removals.clear();
    recreated = 0;
    owner = nullptr;
    EXPECT_EQ(recreated, 8);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(removals[n], 1) << n;
    EXPECT_EQ(r->mivNotifier(), nullptr);
  }
}

TEST(CollectionPass, DelAllRemovesEveryMemberPresentAtItsStartWhenACallbackGrowsTheTable) {
  std::vector<int> const present = {0, 4, 1, 9};
  for (Kind const& kind : kinds) {
    for (int added : {2, 5, 40}) {
      SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(added) + " added");
      Miv::Ptr<Miv::Entity> owner = kind.make();
      for (int n : present) kind.add(*owner, n);
      Miv::Entity* const raw = owner.ptr();
      std::map<int, int> removals;
      bool first = true;
      auto r = kind.reactor(
          *owner,
          [&](int n) {
            if (kind.has(*raw, n)) return;
            ++removals[n];
            if (!std::exchange(first, false)) return;
            for (int k = 0, m = 2; k < added; ++m) {
              if (std::find(present.begin(), present.end(), m) != present.end()) continue;
              kind.add(*raw, m);
              ++k;
            }
          },
          true);
      kind.delAll(*owner);
      for (int n : present) {
        EXPECT_FALSE(kind.has(*owner, n)) << n;
        EXPECT_EQ(removals[n], 1) << n;
      }
    }
  }
}

TEST(CollectionPass, APassMeetsEveryMemberOfAChainWhenACallbackRemovesAnotherOne) {
  for (Kind const& kind : kinds) {
    // Three members of one chain (bits 2, 6 and 10 for the positions).
    std::vector<int> chain;
    for (int n = 2; chain.size() < 3; ++n) {
      if (chain.empty() || bucketOfFour(kind.hash(n)) == bucketOfFour(kind.hash(chain[0]))) chain.push_back(n);
    }
    std::vector<int> order;
    {
      Miv::Ptr<Miv::Entity> owner = kind.make();
      for (int n : chain) kind.add(*owner, n);
      kind.pass(*owner, [&](int n) {
        order.push_back(n);
        return false;
      });
    }
    ASSERT_EQ(order.size(), 3u);
    // At the removal of order[at] at the iterator, a callback removes order[other]: one met
    // already, or one still ahead, which the pass then does not meet.
    for (std::size_t at = 0; at < 3; ++at) {
      for (std::size_t other = 0; other < 3; ++other) {
        if (other == at) continue;
        SCOPED_TRACE(std::string(kind.name) + ": removing " + std::to_string(order[at]) + ", the callback removes " +
                     std::to_string(order[other]));
        Miv::Ptr<Miv::Entity> owner = kind.make();
        for (int n : chain) kind.add(*owner, n);
        Miv::Entity* const raw = owner.ptr();
        auto r = kind.reactor(
            *owner,
            [&](int n) {
              if (n == order[at] && !kind.has(*raw, n)) kind.del(*raw, order[other]);
            },
            true);
        std::vector<int> met;
        kind.pass(*owner, [&](int n) {
          met.push_back(n);
          return n == order[at];
        });
        std::vector<int> expected = order;
        if (other > at) expected.erase(expected.begin() + other);
        EXPECT_EQ(met, expected);
        EXPECT_EQ(kind.members(*owner), 1u);
      }
    }
  }
}

// One first get-or-create of each kind, with each of its allocations failing in turn.
struct FirstCreation {
  char const* name;
  Miv::Entity* (*make)();
  void (*create)(Miv::Entity&);
  /// What the owner holds under the key afterwards, or null.
  Miv::Entity* (*held)(Miv::Entity const&);
  bool child;  ///< what it holds is its child
};

FirstCreation const firstCreations[] = {
    {"bit", []() -> Miv::Entity* { return new Inventory::SetClearGpoBlock("block", 16); },
     [](Miv::Entity& e) { as<Inventory::SetClearGpoBlock>(e).bitIs(5); },
     [](Miv::Entity const& e) -> Miv::Entity* { return as<Inventory::SetClearGpoBlock>(e).bit(5).ptr(); }, true},
    {"block by name", []() -> Miv::Entity* { return new Inventory::InvFpgaBogon("bogon"); },
     [](Miv::Entity& e) { as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlockIs("b", 16); },
     [](Miv::Entity const& e) -> Miv::Entity* {
       return as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlock("b").ptr();
     },
     true},
    {"user FPGA", []() -> Miv::Entity* { return new PciRyx("root"); },
     [](Miv::Entity& e) { as<PciRyx>(e).userFpgaIs("u"); },
     [](Miv::Entity const& e) -> Miv::Entity* { return as<PciRyx>(e).userFpga("u").ptr(); }, true},
    {"proxy through a node", []() -> Miv::Entity* { return new PciRyx("root"); },
     [](Miv::Entity& e) { as<PciRyx>(e).smbusZorlaProxyIs(7); },
     [](Miv::Entity const& e) -> Miv::Entity* { return as<PciRyx>(e).smbusZorlaProxy(7).ptr(); }, true},
    {"accelerator through a node", []() -> Miv::Entity* { return new PciRyx("root"); },
     [](Miv::Entity& e) { as<PciRyx>(e).spiAccelBlockIs(5, 16); },
     [](Miv::Entity const& e) -> Miv::Entity* { return as<PciRyx>(e).spiAccelBlock(5).ptr(); }, true},
    {"single child", []() -> Miv::Entity* { return new Inventory::UserFpga("fpga"); },
     [](Miv::Entity& e) { as<Inventory::UserFpga>(e).errorBlockIs("error"); },
     [](Miv::Entity const& e) -> Miv::Entity* { return as<Inventory::UserFpga>(e).errorBlock().ptr(); }, true},
    {"reference", []() -> Miv::Entity* { return new Inventory::UserFpga("fpga"); },
     [](Miv::Entity& e) { as<Inventory::UserFpga>(e).resetGpoIs("r", new Inventory::SetClearGpo(1)); },
     [](Miv::Entity const& e) -> Miv::Entity* { return as<Inventory::UserFpga>(e).resetGpo("r").ptr(); }, false},
};

TEST(CollectionPass, AFailedFirstGetOrCreateLeavesNothingAndASuccessfulOneIsWhole) {
  for (FirstCreation const& c : firstCreations) {
    SCOPED_TRACE(c.name);
    unsigned long failures = 0;
    for (unsigned long k = 1;; ++k) {
      ASSERT_LT(k, 1000u);
      Miv::Ptr<Miv::Entity> owner = c.make();
      TestAlloc::failAt(k);
      try {
        c.create(*owner);
      } catch (std::bad_alloc const&) {
      }
      bool const failed = TestAlloc::failed();
      TestAlloc::failAt(0);
      if (failed) {
        ++failures;
        EXPECT_EQ(c.held(*owner), nullptr) << "allocation " << k;
        continue;
      }
      Miv::Entity* const made = c.held(*owner);
      ASSERT_NE(made, nullptr);
      if (c.child) {
        EXPECT_EQ(made->parent().ptr(), owner.ptr());
      }
      break;
    }
    EXPECT_GT(failures, 0u);
  }
}

TEST(CollectionPass, AnOwnerReleasedByItsReactorDuringItsOwnDelAllLivesToTheEndOfIt) {
  for (Kind const& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Miv::Entity* const raw = kind.make();
    Miv::Ptr<Miv::Entity> owner = raw;
    for (int n = 0; n < 4; ++n) kind.add(*raw, n);
    // The only reference left is the holder's, which it drops at the first removal.
    Miv::Ptr<Miv::Entity::NotifieeConst> holder;
    holder = kind.reactor(
        *raw, [&](int) { holder->notifierIs(nullptr); }, false);
    int removals = 0;
    auto counter = kind.reactor(
        *raw, [&](int) { ++removals; }, true);
    owner = nullptr;
    kind.delAll(*raw);
    EXPECT_EQ(removals, 4);
    EXPECT_EQ(counter->mivNotifier(), nullptr) << "the owner goes when its pass is over";
  }
}

TEST(CollectionPass, AnOwnerThatNoReferenceHoldsYetSurvivesItsOwnDelAll) {
  for (Kind const& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Miv::Entity* const raw = kind.make();
    for (int n = 0; n < 4; ++n) kind.add(*raw, n);
    int removals = 0;
    auto counter = kind.reactor(
        *raw, [&](int) { ++removals; }, true);
    kind.delAll(*raw);
    EXPECT_EQ(removals, 4);
    ASSERT_EQ(counter->mivNotifier(), raw);
    // The first reference, taken only now, frees it in the end.
    Miv::Ptr<Miv::Entity> owner = raw;
    EXPECT_EQ(kind.members(*owner), 0u);
  }
}

TEST(CollectionPass, RootNodeCollectionLookupsReadEachComparedMembersId) {
  Miv::Ptr<PciRyx> root = new PciRyx("root");
  // One chain of a table of four, which a lookup of 12 walks too.
  std::vector<U32> const ids = {0, 4, 8};
  for (U32 id : ids) ASSERT_EQ(bucketOfFour(id), bucketOfFour(12));
  struct Collection {
    char const* name;
    Miv::Entity* (*make)(PciRyx&, U32);
    Miv::Entity* (*get)(PciRyx const&, U32);
  };
  Collection const collections[] = {
      {"smbusZorlaProxy", [](PciRyx& r, U32 id) -> Miv::Entity* { return r.smbusZorlaProxyIs(id).ptr(); },
       [](PciRyx const& r, U32 id) -> Miv::Entity* { return r.smbusZorlaProxy(id).ptr(); }},
      {"spiAccelBlock", [](PciRyx& r, U32 id) -> Miv::Entity* { return r.spiAccelBlockIs(id, 16).ptr(); },
       [](PciRyx const& r, U32 id) -> Miv::Entity* { return r.spiAccelBlock(id).ptr(); }},
  };
  for (Collection const& c : collections) {
    SCOPED_TRACE(c.name);
    std::vector<Miv::Entity*> members;
    for (U32 id : ids) members.push_back(c.make(*root, id));
    auto reads = [&] {
      std::vector<U32> r;
      for (Miv::Entity* m : members) r.push_back(m->readCounter());
      return r;
    };
    // A miss compares every member of the chain.
    std::vector<U32> before = reads();
    EXPECT_EQ(c.get(*root, 12), nullptr);
    std::vector<U32> after = reads();
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(after[i], before[i] + 1) << ids[i];
    // A hit reads the member it finds, and so does a hit of get-or-create.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      before = reads();
      EXPECT_EQ(c.get(*root, ids[i]), members[i]);
      EXPECT_EQ(reads()[i], before[i] + 1) << ids[i];
      EXPECT_EQ(c.make(*root, ids[i]), members[i]);
      EXPECT_EQ(reads()[i], before[i] + 2) << ids[i];
    }
  }
}

}  // namespace
