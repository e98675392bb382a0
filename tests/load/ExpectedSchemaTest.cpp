// The expected schema against the model's summary of it, so that a slip in writing it out does
// not pass for a fault of the library (or hide one): the declarations counted by flag words, and
// the descriptor-cache slots.
#include <map>
#include <tuple>

#include "LoadFixture.h"

namespace LoadTests {
namespace {

TEST(ExpectedSchema, AgreesWithTheSummaryOfFlagWordsAndSlots) {
  using Words = std::tuple<std::uint32_t, std::uint32_t, unsigned>;
  std::map<Words, int> const byWords = {
      {{0x22001, 0x400, 8}, 32},           {{0x220143, 0x1000400, 2}, 32},    {{0x220109, 0x40000400, 2}, 16},
      {{0x200001, 0x400, 0}, 16},          {{0x8220143, 0x1000400, 2}, 13},   {{0x9a20143, 0x1000400, 2}, 7},
      {{0x8220143, 0x400, 2}, 3},          {{0x8222143, 0x400, 2}, 1},        {{0x220001, 0x40000410, 0}, 3},
      {{0x20001, 0x40200400, 0}, 4},       {{0x220107, 0x400, 2}, 2},         {{0x8220143, 0x11000400, 2}, 22},
      {{0x9a20143, 0x11000400, 0x22}, 25}, {{0x1a20143, 0x1000400, 0x22}, 1}, {{0x9a20143, 0x1000400, 0x22}, 1},
  };
  std::map<Words, int> counted;
  unsigned slots = 0;
  int keyed = 0;
  for (TypeSpec const* t : allTypes()) {
    SCOPED_TRACE(t->fullName);
    for (AttrSpec const& a : t->attrs) {
      ++counted[{a.word0, a.word1, a.introspection}];
      keyed += a.kind == Kind::key;
      EXPECT_EQ(a.instantiating() && a.kind == Kind::collection, a.members.keyName != nullptr) << a.name;
    }
    EXPECT_EQ(t->slots, t->entity() ? slotNames(*t).size() : 0u);
    slots += t->slots;
  }
  EXPECT_EQ(counted, byWords);
  EXPECT_EQ(slots, 204u);
  EXPECT_EQ(keyed, 16);
  EXPECT_EQ(invRyxUnit.size(), 26u);
  EXPECT_EQ(invFpgaUnit.size(), 8u);
}

}  // namespace
}  // namespace LoadTests
