// The compile-time checks of the attribute lists, run on hand-made lists and members, and the
// constructor parameters that a class derives from its list and its base's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pattern/entity/Attributes.h>
#include <pattern/entity/Members.h>

namespace {

using Pattern::AttrSpec;
using Pattern::Kind;
using Pattern::ListFault;

// Gives all rows the same name and type, so the ids, their order and the kind are what a case
// varies.
std::vector<AttrSpec> rowsOf(std::vector<Miv::AttributeId> const& ids, Kind kind = Kind::value) {
  std::vector<AttrSpec> rows;
  for (Miv::AttributeId id : ids) rows.push_back({id, kind, "a", "U32"});
  return rows;
}

/// `count` rows with consecutive ids from `first`.
std::vector<Miv::AttributeId> idsFrom(Miv::AttributeId first, int count) {
  std::vector<Miv::AttributeId> ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

struct ListCase {
  char const* what;
  std::vector<AttrSpec> rows;
  // Picks the id range. The cases fit a first id of 128 * depth + 2 and a last of 128 * depth +
  // 127: depth 2 runs from 258 to 383, which is 126 ids, and a 127th row would reach 384.
  unsigned depth;
  ListFault fault;
};

// Several faults can hold for one list, and the expected value fixes which is reported. 258, 259,
// 258 counts as repeated rather than out of order, 258, 260, 259 as out of order rather than a
// gap, and 258, 386 as out of range although it also skips ids. Enumeration values are exempt: 4,
// 1, 3 passes.
TEST(AttributeList, IdsAreCheckedAgainstTheDepthAndThePosition) {
  ListCase const cases[] = {
      {"empty", {}, 2, ListFault::none},
      {"directly under the entity base", rowsOf({258, 259, 260}), 2, ListFault::none},
      {"the root, two levels deeper", rowsOf(idsFrom(514, 64)), 4, ListFault::none},
      {"a value type's fields", rowsOf({2, 3}), 0, ListFault::none},
      {"the last id of the range", rowsOf(idsFrom(258, 126)), 2, ListFault::none},
      {"one row more than the range holds", rowsOf(idsFrom(258, 127)), 2, ListFault::outOfRange},
      {"an enumeration's values keep their numbers", rowsOf({4, 1, 3}, Kind::enumValue), 0, ListFault::none},
      {"an id of the base's range", rowsOf({258}), 3, ListFault::outOfRange},
      {"an id of a derived type's range", rowsOf({258, 386}), 2, ListFault::outOfRange},
      {"below the first id", rowsOf({257, 258}), 2, ListFault::outOfRange},
      {"a value type's field at 1", rowsOf({1, 2}), 0, ListFault::outOfRange},
      {"a repeated id", rowsOf({258, 259, 259}), 2, ListFault::repeated},
      {"a repeated id out of order", rowsOf({258, 259, 258}), 2, ListFault::repeated},
      {"two rows exchanged", rowsOf({258, 260, 259}), 2, ListFault::outOfOrder},
      {"an id left out", rowsOf({258, 260}), 2, ListFault::gap},
      {"counted from 3", rowsOf({259, 260}), 2, ListFault::gap},
  };
  for (ListCase const& c : cases) {
    EXPECT_EQ(Pattern::listFault(Pattern::AttrSpecs(c.rows), c.depth), c.fault) << c.what;
  }
}

// The same checks at compile time, on lists written as the types write theirs.
#define GOOD_LIST(ROW) ROW(386, Parameter, bit, Bit, U32, Miv::NoKey) ROW(387, Value, mask, Mask, U32, Miv::NoKey)
#define CLASHING_LIST(ROW) ROW(258, Parameter, bit, Bit, U32, Miv::NoKey) ROW(259, Value, mask, Mask, U32, Miv::NoKey)
// The list macro applies the macro it is given to its rows, so MIV_ATTR_SPEC turns them into the
// array's elements; constexpr lets the assertions below read them.
constexpr AttrSpec goodList[] = {GOOD_LIST(MIV_ATTR_SPEC)};
constexpr AttrSpec clashingList[] = {CLASHING_LIST(MIV_ATTR_SPEC)};
static_assert(Pattern::listFault(Pattern::AttrSpecs(goodList), 3) == ListFault::none);
// 258 and 259 would pass at depth 2, but at depth 3 the first id is 386.
static_assert(Pattern::listFault(Pattern::AttrSpecs(clashingList), 3) == ListFault::outOfRange);

// A member stands for its row only when it is what the row's kind, value and key types call for.
struct Target : Miv::Entity {
  Target() : Miv::Entity(Miv::Name()) {}
};
// Differs from ValueOnlyNode in its base alone, so the assertions on the two NodeMaps show that a
// reference map accepts this node and refuses the other.
struct TargetNode : Pattern::RefMapNode<Miv::String8, Target> {};
struct ValueOnlyNode : Pattern::ValueNode<Miv::String8, Target> {};
using Pattern::memberFits;
using Pattern::NodeMap;
static_assert(memberFits<Kind::value, U32, U32, Miv::NoKey>);
// Types must match exactly: a U16 member is refused for a U32 row though its values would convert.
static_assert(!memberFits<Kind::value, U16, U32, Miv::NoKey>);
static_assert(!memberFits<Kind::parameter, Miv::Ptr<Target>, Target, Miv::NoKey>);
static_assert(memberFits<Kind::reference, Miv::Ptr<Target>, Target, Miv::NoKey>);
static_assert(!memberFits<Kind::reference, Pattern::SingleChild<Target>, Target, Miv::NoKey>);
static_assert(memberFits<Kind::singleChild, Pattern::SingleChild<Target>, Target, Miv::NoKey>);
static_assert(!memberFits<Kind::singleChild, Miv::Ptr<Target>, Target, Miv::NoKey>);
static_assert(memberFits<Kind::ownedCollection, Pattern::OwnedMap<Target, Miv::Name>, Target, Miv::Name>);
static_assert(!memberFits<Kind::ownedCollection, Pattern::OwnedMap<Target, Miv::Name>, Target, U32>);
static_assert(memberFits<Kind::referenceMap, NodeMap<TargetNode, Miv::String8, Target>, Target, Miv::String8>);
// The map accepted just above is refused once the row asks for a set, so the kind counts as well
// as the types.
static_assert(!memberFits<Kind::referenceSet, NodeMap<TargetNode, Miv::String8, Target>, Target, Miv::String8>);
static_assert(!memberFits<Kind::referenceMap, NodeMap<ValueOnlyNode, Miv::String8, Target>, Target, Miv::String8>);
// A constant row refuses even a member of exactly its value type.
static_assert(!memberFits<Kind::constant, U32, U32, Miv::NoKey>);

TEST(AttributeList, ConstructorParametersAreTheBasesThenTheParameterRows) {
  Pattern::CtorArg const inherited[] = {{"offset", "U32"}};
  AttrSpec const rows[] = {
      {386, Kind::parameter, "posX", "Units::Meters"},
      {387, Kind::reference, "object", "Miv::Entity"},
      {388, Kind::parameter, "image", Pattern::paramTypeText<Miv::String8>("Miv::String8")},
      {389, Kind::constant, "ctrlOffset", "U32"},
  };
  // One inherited argument plus the two parameter rows, posX and image; the reference and constant
  // rows add none.
  constexpr std::size_t n = 3;
  auto const unnamed = Pattern::joinParameters<n>(Pattern::CtorArgs(inherited), Pattern::AttrSpecs(rows));
  // Puts the name ahead of the inherited arguments in a new list and leaves unnamed as it was.
  auto const named = Pattern::withName(unnamed);

  auto text = [](Pattern::CtorArgs args) {
    std::string out;
    for (Pattern::CtorArg const& arg : args) out += std::string(arg.name) + ":" + arg.type + " ";
    return out;
  };
  EXPECT_EQ(text(unnamed), "offset:U32 posX:Units::Meters image:Miv::String ");
  EXPECT_EQ(text(named), "name:Miv::Name offset:U32 posX:Units::Meters image:Miv::String ");
  // Counts the class's own parameter rows, so the inherited offset is not in the 2.
  EXPECT_EQ(Pattern::parameterCount(Pattern::AttrSpecs(rows)), 2u);
}

}  // namespace
