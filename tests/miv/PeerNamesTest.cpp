#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <miv/attrlog/PeerNames.h>

namespace {

using Miv::AttributeId;
using Miv::NboAttrLog::PeerNames;
using Miv::NboAttrLog::SlotKey;

/// A key of the model: its kind and what of it counts (a real's value, -0 as +0; a text's content).
struct ModelKey {
  char kind;  // 'n'one, 'u' number, 'r' real, 't' text
  double value;
  std::string text;
  friend bool operator<(ModelKey const& a, ModelKey const& b) {
    return std::tie(a.kind, a.value, a.text) < std::tie(b.kind, b.value, b.text);
  }
};
struct ModelSlot {
  U64 target;
  bool swept;
  bool marked;
};
/// What PeerNames keeps, as a map by holder, attribute and key.
using Model = std::map<std::tuple<U64, AttributeId, ModelKey>, ModelSlot>;

/// A key of each kind, the equal ones made apart (a text of its own data, -0 beside +0).
std::pair<SlotKey, ModelKey> keyOf(std::mt19937_64& random) {
  int const n = static_cast<int>(random() % 24);
  switch (random() % 4) {
    case 0:
      return {SlotKey(), {'n', 0, {}}};
    case 1:
      return {SlotKey::number(U64(n) << (n % 2 ? 40 : 0)), {'u', double(n), {}}};
    case 2: {
      double const r = n == 0 ? (random() % 2 ? -0.0 : 0.0) : n / 4.0;
      return {SlotKey::real(r), {'r', r == 0 ? 0.0 : r, {}}};
    }
    default: {
      std::string const text = "member-" + std::to_string(n);
      return {SlotKey::text(Miv::String8(text)), {'t', 0, text}};
    }
  }
}

std::vector<U64> holdersIn(PeerNames const& names, U64 target) {
  std::vector<U64> holders;
  names.eachHolderOf(target, [&](U64 h) { holders.push_back(h); });
  std::sort(holders.begin(), holders.end());
  return holders;
}
std::vector<U64> targetsIn(PeerNames const& names, U64 holder) {
  std::vector<U64> targets;
  names.eachTargetOf(holder, [&](U64 t) { targets.push_back(t); });
  std::sort(targets.begin(), targets.end());
  return targets;
}

/// The model and PeerNames agree on every holder's targets and every target's holders.
void expectSame(PeerNames const& names, Model const& model, std::vector<U64> const& ids) {
  ASSERT_EQ(names.size(), model.size());
  for (U64 const id : ids) {
    std::vector<U64> holders, targets;
    for (auto const& [slot, s] : model) {
      if (s.target == id) holders.push_back(std::get<0>(slot));
      if (std::get<0>(slot) == id) targets.push_back(s.target);
    }
    std::sort(holders.begin(), holders.end());
    std::sort(targets.begin(), targets.end());
    ASSERT_EQ(holdersIn(names, id), holders) << "holders of " << id;
    ASSERT_EQ(targetsIn(names, id), targets) << "targets of " << id;
    ASSERT_EQ(names.anyHolderOf(id, [&](U64 h) { return h != id; }),
              std::any_of(holders.begin(), holders.end(), [&](U64 h) { return h != id; }));
  }
}

// Random slots set, moved, dropped, marked and swept by markers, and holders dropped, over ids
// that differ in their low bits, in their high bits alone, or at random, so that the tables grow,
// shrink and move entries back: PeerNames holds what a map by slot holds, found from either end.
TEST(PeerNames, FollowsAMapThroughSlotsMarkersAndDroppedHolders) {
  for (char const kind : {'g', 'h', 'r'}) {
    SCOPED_TRACE(kind);
    std::mt19937_64 random(11);
    std::vector<U64> ids;
    for (U64 i = 0; i < 40; ++i) ids.push_back(kind == 'g' ? 5 + 4 * i : kind == 'h' ? (i + 1) << 40 : random() | 1);
    PeerNames names;
    Model model;
    for (int step = 0; step < 30000; ++step) {
      U64 const holder = ids[random() % ids.size()];
      auto const attr = static_cast<AttributeId>(1 + random() % 3);
      bool const swept = attr != 1;  // attribute 1 a reference, the others children or members
      unsigned const op = static_cast<unsigned>(random() % 100);
      if (op < 70) {
        auto const [key, modelKey] = keyOf(random);
        U64 const target = random() % 4 == 0 ? 0 : ids[random() % ids.size()];
        names.namedIs(holder, attr, key, swept, target);
        auto const at = std::make_tuple(holder, attr, modelKey);
        if (target == 0) {
          model.erase(at);
        } else if (auto const it = model.find(at); it != model.end() && it->second.target == target) {
          it->second.marked = false;
        } else {
          model[at] = {target, swept, false};
        }
      } else if (op < 97) {
        AttributeId const marked = random() % 4 == 0 ? 0 : attr;
        bool const begin = random() % 2 == 0;
        names.markerWritten(holder, marked, begin);
        for (auto it = model.begin(); it != model.end();) {
          bool const hit =
              std::get<0>(it->first) == holder && it->second.swept && (marked == 0 || std::get<1>(it->first) == marked);
          if (hit && begin) it->second.marked = true;
          it = hit && !begin && it->second.marked ? model.erase(it) : std::next(it);
        }
      } else {
        names.holderDropped(holder);
        std::erase_if(model, [&](auto const& e) { return std::get<0>(e.first) == holder; });
      }
      if (step % 97 == 0) {
        ASSERT_NO_FATAL_FAILURE(expectSame(names, model, ids)) << "step " << step;
      }
    }
    ASSERT_NO_FATAL_FAILURE(expectSame(names, model, ids));
    names.clear();
    EXPECT_EQ(names.size(), 0u);
    EXPECT_TRUE(holdersIn(names, ids[0]).empty());
  }
}

}  // namespace
