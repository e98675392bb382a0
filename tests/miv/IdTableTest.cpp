#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include <miv/attrlog/IdTable.h>

namespace {

struct Item : Miv::PtrInterface {
  explicit Item(U64 i, int* deaths) : id(i), deaths(deaths) {}
  ~Item() override { ++*deaths; }
  U64 id;
  int* deaths;
};
using Table = Miv::IdTable<Item>;

/// Ids of the kinds a connection sees: the ones either side gives out, and any a peer chooses.
std::vector<U64> pool(char kind, std::mt19937_64& random) {
  std::vector<U64> ids;
  for (U64 i = 0; i < 300; ++i) {
    if (kind == 'g') {
      ids.push_back(3 + 2 * i);  // 3, 5, 7, ...: the ids either side gives out
    } else if (kind == 'h') {
      ids.push_back(i << 40);  // only high bits differ
    } else {
      ids.push_back(i < 2 ? ~U64(0) * i : random());  // 0, ~0, then random
    }
  }
  return ids;
}

TEST(IdTable, FollowsAMapThroughRandomStoresReplacementsAndRemovals) {
  for (char kind : {'g', 'h', 'r'}) {
    SCOPED_TRACE(kind);
    std::mt19937_64 random(7);
    std::vector<U64> const ids = pool(kind, random);
    int deaths = 0;
    int made = 0;
    {
      Table table;
      std::unordered_map<U64, Miv::Ptr<Item>> model;
      for (int step = 0; step < 20000; ++step) {
        U64 const id = ids[random() % ids.size()];
        switch (random() % 3) {
          case 0:
          case 1: {  // store, or replace
            Miv::Ptr<Item> item = new Item(id, &deaths);
            ++made;
            table.set(id, item);
            model[id] = item;
            break;
          }
          default: {
            auto const it = model.find(id);
            Miv::Ptr<Item> const taken = table.take(id);
            EXPECT_EQ(taken.ptr(), it == model.end() ? nullptr : it->second.ptr());
            if (it != model.end()) model.erase(it);
          }
        }
        ASSERT_EQ(table.size(), model.size());
        if (step % 97 == 0) {
          for (U64 probe : ids) {
            auto const it = model.find(probe);
            ASSERT_EQ(table.find(probe), it == model.end() ? nullptr : it->second.ptr()) << "id " << probe;
          }
        }
      }
      // Emptied by removals in another order than the stores.
      for (U64 id : ids) {
        Miv::Ptr<Item> const taken = table.take(id);
        auto const it = model.find(id);
        EXPECT_EQ(taken.ptr(), it == model.end() ? nullptr : it->second.ptr());
        if (it != model.end()) model.erase(it);
      }
      EXPECT_EQ(table.size(), 0u);
      for (U64 id : ids) EXPECT_EQ(table.find(id), nullptr);
    }
    EXPECT_EQ(deaths, made) << "an item was kept or freed twice";
  }
}

TEST(IdTable, TakeAllHandsEachValueOnceAndLeavesTheTableToTheCallback) {
  int deaths = 0;
  {
    Table table;
    for (U64 id = 1; id <= 100; ++id) table.set(id, new Item(id, &deaths));
    table.set(50, nullptr);  // a null value removes its id
    EXPECT_EQ(table.size(), 99u);
    std::vector<int> seen(101, 0);
    table.takeAll([&](Miv::Ptr<Item>& item) {
      ++seen[item->id];
      // The table is empty while the values are handed out, and may be filled again.
      EXPECT_EQ(table.find(item->id), nullptr);
      if (item->id == 7) table.set(1000, new Item(1000, &deaths));
    });
    for (U64 id = 1; id <= 100; ++id) EXPECT_EQ(seen[id], id == 50 ? 0 : 1) << id;
    EXPECT_EQ(deaths, 100) << "the values were not let go once handed out";
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.find(1000)->id, 1000u);
  }
  EXPECT_EQ(deaths, 101);
}

}  // namespace
