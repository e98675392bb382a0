#pragma once
// One table of attributes per type, and the engines that read it.
//
// Every entity type lists its own attributes once, in its header ahead of the class, as a macro
// of rows:
//
//   #define INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES(ROW) ROW(386, Collection, bit, Bit, Inventory::SetClearGpo, U32)
//
// A row is: id, kind, attribute name, the name with a capital (for callbacks and handlers),
// value type (the member type of a collection), key type (Miv::NoKey for unkeyed kinds). An
// owned collection whose map holds nodes, each holding one member, is a NodeCollection row. A
// Miv::String8 value that the attribute log sends in pieces, however long it grows, is a Text
// row; everywhere else it is a value. A reference that stays in this process (the attribute log
// does not send it) is a LocalRef row, a VirtualLocalRef row when its setter is virtual. A
// value type's fields are Field rows, an enumeration's values EnumValue rows. The type's source
// expands the list into a constant table of AttrRow with MIV_ATTR_ROW; the engines here
// (attribute names, teardown, the schema) and those of the later layers walk that table.
//
// The list is the only place where an attribute's id and name are written. The class expands it
// too, with MIV_ATTRIBUTES (or MIV_NAMED_ATTRIBUTES) right after MIV_ENTITY, into constants that
// its members and operations use: MivAttr::bit, the id, and MivName::bit, the name; and its
// constructor parameters, mivCtorArgs, follow from its Parameter rows and its base's. There the
// build checks the ids: an attribute's id is 128 x the depth of the type that declares it
// (Miv::Entity counts 1, each derivation one more; a value type counts 0) plus its position in
// the list, counted from 2. It checks too that the member of each row, x_, is of the row's kind
// and types.
#include <array>
#include <span>

#include <pattern/schema/TypeOf.h>

namespace Miv {
/// The key type of an attribute that has no key.
struct NoKey {};
}  // namespace Miv

namespace Pattern {

enum class Kind : U8 {
  parameter,        ///< constructor parameter: stored, never changed, no setter
  constant,         ///< the same value in every entity, no storage
  value,            ///< stored value with setter
  reference,        ///< counted pointer to an entity owned elsewhere
  singleChild,      ///< at most one owned child
  ownedCollection,  ///< keyed children, each carrying its own key and chain link
  referenceMap,     ///< key to a counted pointer to an entity owned elsewhere
  referenceSet,     ///< counted pointers keyed by the target's own id
  valueCollection,  ///< copies of a value keyed by one of its fields
  localReference,         ///< reference that stays in this process: the attribute log does not send it
  virtualLocalReference,  ///< the same, with a virtual setter
  field,                  ///< field of a value type
  enumValue,              ///< value of an enumeration
};

/// True for the kinds whose members are the owner's children.
constexpr bool isOwned(Kind k) noexcept { return k == Kind::singleChild || k == Kind::ownedCollection; }

/// The kinds by the names the lists give them.
struct RowKind {
  static constexpr Kind Parameter = Kind::parameter;
  static constexpr Kind Constant = Kind::constant;
  static constexpr Kind Value = Kind::value;
  static constexpr Kind Text = Kind::value;  ///< a value; only the attribute log tells it apart
  static constexpr Kind Reference = Kind::reference;
  static constexpr Kind LocalRef = Kind::localReference;
  static constexpr Kind VirtualLocalRef = Kind::virtualLocalReference;
  static constexpr Kind Child = Kind::singleChild;
  static constexpr Kind Collection = Kind::ownedCollection;
  static constexpr Kind NodeCollection = Kind::ownedCollection;
  static constexpr Kind RefMap = Kind::referenceMap;
  static constexpr Kind RefSet = Kind::referenceSet;
  static constexpr Kind Values = Kind::valueCollection;
  static constexpr Kind Field = Kind::field;
  static constexpr Kind EnumValue = Kind::enumValue;
};

/// One row of a list as its class sees it: what the checks and the constructor parameters need.
struct AttrSpec {
  Miv::AttributeId id;
  Kind kind;
  char const* name;
  /// The value type as the schema writes the type of a constructor parameter.
  char const* paramType;
};
using AttrSpecs = std::span<AttrSpec const>;

/// The depth of entity type T: Miv::Entity counts 1, a type directly under it 2, and so on.
template <class T>
inline constexpr unsigned depthOf = T::mivDepth;
template <>
inline constexpr unsigned depthOf<Miv::Entity> = 1;

/// The ids of the attributes that a type at `depth` declares: 128 x depth + 2 up to 128 x depth + 127.
constexpr Miv::AttributeId firstAttrId(unsigned depth) noexcept {
  return static_cast<Miv::AttributeId>(128 * depth + 2);
}
constexpr Miv::AttributeId lastAttrId(unsigned depth) noexcept {
  return static_cast<Miv::AttributeId>(128 * depth + 127);
}

/// What is wrong with the ids of a list: the first of these that applies.
enum class ListFault : U8 {
  none,
  outOfRange,  ///< an id outside the range of the declaring type
  repeated,    ///< two rows of one id
  outOfOrder,  ///< an id below that of the row before it
  gap,         ///< ascending, but an id other than 128 x depth + its position, counted from 2
};

/// The fault of the ids of `rows` (AttrSpec or AttrRow) for a type at `depth`. An enumeration's
/// values are numbers of their own and are not checked.
template <class Row>
constexpr ListFault listFault(std::span<Row const> rows, unsigned depth) noexcept {
  auto counted = [](Row const& row) { return row.kind != Kind::enumValue; };
  for (Row const& row : rows) {
    if (counted(row) && (row.id < firstAttrId(depth) || row.id > lastAttrId(depth))) return ListFault::outOfRange;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (counted(rows[i]) && counted(rows[j]) && rows[i].id == rows[j].id) return ListFault::repeated;
    }
  }
  bool first = true;
  Miv::AttributeId previous = 0;
  for (Row const& row : rows) {
    if (!counted(row)) continue;
    if (!first && row.id < previous) return ListFault::outOfOrder;
    first = false;
    previous = row.id;
  }
  Miv::AttributeId next = firstAttrId(depth);
  for (Row const& row : rows) {
    if (!counted(row)) continue;
    if (row.id != next) return ListFault::gap;
    ++next;
  }
  return ListFault::none;
}

/// The entity name as a constructor parameter: the first, where a type takes one.
inline constexpr char const nameParameter[] = "name";
inline constexpr CtorArg nameArg{nameParameter, "Miv::Name"};

/// The constructor parameters that entity type T passes on to its derived types: its base's,
/// then those of its own Parameter rows; never the entity name.
template <class T>
constexpr CtorArgs parametersOf() noexcept {
  return CtorArgs(T::mivParameters);
}
template <>
constexpr CtorArgs parametersOf<Miv::Entity>() noexcept {
  return {};
}

/// The number of Parameter rows of `rows`.
constexpr std::size_t parameterCount(AttrSpecs rows) noexcept {
  std::size_t n = 0;
  for (AttrSpec const& row : rows) n += row.kind == Kind::parameter;
  return n;
}

/// The base's parameters `inherited`, then the Parameter rows of `rows`: N of them in all.
template <std::size_t N>
constexpr std::array<CtorArg, N> joinParameters(CtorArgs inherited, AttrSpecs rows) noexcept {
  std::array<CtorArg, N> out{};
  std::size_t i = 0;
  for (CtorArg const& arg : inherited) out[i++] = arg;
  for (AttrSpec const& row : rows) {
    if (row.kind == Kind::parameter) out[i++] = {row.name, row.paramType};
  }
  return out;
}

/// The entity name, then `parameters`.
template <std::size_t N>
constexpr std::array<CtorArg, N + 1> withName(std::array<CtorArg, N> const& parameters) noexcept {
  std::array<CtorArg, N + 1> out{};
  out[0] = nameArg;
  for (std::size_t i = 0; i < N; ++i) out[i + 1] = parameters[i];
  return out;
}

/// True when two texts are equal (both null counts as equal); for comparisons at compile time.
constexpr bool sameText(char const* a, char const* b) noexcept {
  if (!a || !b) return a == b;
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

/// The text `a` followed by `b`, as a constant: e.g. an attribute's full name from its type's
/// full name and the attribute's name in the list.
template <std::size_t A, std::size_t B>
constexpr std::array<char, A + B - 1> joinText(char const (&a)[A], char const (&b)[B]) noexcept {
  std::array<char, A + B - 1> out{};
  for (std::size_t i = 0; i + 1 < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A - 1 + i] = b[i];
  return out;
}

struct AttrRow {
  Miv::AttributeId id;
  char const* name;
  Kind kind;
  /// For an owned kind: removes every child of the attribute, notifying as a caller's removal.
  void (*removeChildren)(Miv::Entity& owner);
  /// The value type's type object (the member type's, for a collection).
  Miv::MivType* (*valueType)();
  /// The key type's type object; null for an unkeyed kind.
  Miv::MivType* (*keyType)();
  /// For an owned kind: the member type's constructor parameters.
  CtorArgs memberArgs;
  /// For a keyed kind whose members carry their key: the name of the members' key attribute.
  char const* keyName;
};

using AttrTable = std::span<AttrRow const>;

/// True when the table holds the rows of the class's list: the same ids, kinds and names.
constexpr bool sameRows(AttrTable table, AttrSpecs list) noexcept {
  if (table.size() != list.size()) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].id != list[i].id || table[i].kind != list[i].kind || !sameText(table[i].name, list[i].name))
      return false;
  }
  return true;
}

/// True when two lists of constructor parameters are equal, name by name and type by type.
constexpr bool sameArgs(CtorArgs a, CtorArgs b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameText(a[i].name, b[i].name) || !sameText(a[i].type, b[i].type)) return false;
  }
  return true;
}

namespace Schema {
struct TypeDecl;
void initialiseUnit(std::span<TypeDecl const> types, void (*registration)());
}  // namespace Schema

/// An entity type's attribute table and its slots of the attribute-descriptor cache: one plain
/// pointer per attribute that the type declares, written once, by the unit's static initialiser,
/// when the library is loaded. Slot 0 is the entity-level "mivNboAttrLogSaForMsgChannel", slot 1
/// "mivHasAttrLogInterface", slot 2 + i the attribute of row i, and the last "fwkKey" for a type
/// that declares it.
class TypeAttributes {
 public:
  constexpr TypeAttributes(AttrTable rows, std::span<Miv::MivAttr const*> slots) noexcept
      : rows(rows), slots_(slots) {}

  AttrTable rows;

  std::span<Miv::MivAttr const* const> slots() const noexcept { return slots_; }
  /// The cached descriptor of the attribute of row `row`.
  Miv::MivAttr const* descriptor(std::size_t row) const noexcept { return slots_[2 + row]; }

 private:
  friend void Schema::initialiseUnit(std::span<Schema::TypeDecl const>, void (*)());
  std::span<Miv::MivAttr const*> slots_;
};

/// The row of attribute `id`, or null.
AttrRow const* findRow(AttrTable rows, Miv::AttributeId id) noexcept;

/// The name of `id` from the table, or what `inherited` answers for an id the type does not own.
template <class Base>
Miv::String8 attributeName(AttrTable rows, Miv::AttributeId id, Base const& self) {
  if (AttrRow const* row = findRow(rows, id)) return Miv::String8(row->name);
  return self.Base::attributeString(id);
}

/// The first step of every destructor: removes the owned children of each owned attribute in
/// id order, each removal counted and notified as usual. Nothing escapes: a reactor whose
/// exception handler throws is taken as a reactor that throws (its error goes to the nearest
/// connection applying received messages, if any), and every reactor is told of every removal.
void removeOwnedChildren(Miv::Entity& owner, AttrTable rows) noexcept;

}  // namespace Pattern

// Row expansion: names and types are pasted; MivSelf is the type whose table is being built.
#define MIV_ATTR_ROW(id, kind, name, Name, Value, Key) MIV_ATTR_ROW_##kind(id, name, Value, Key)
#define MIV_ATTR_ROW_PLAIN(id, name, kind, Value) \
  {id, #name, ::Pattern::Kind::kind, nullptr, &::Pattern::typeObjectOf<Value>, nullptr, {}, nullptr},
#define MIV_ATTR_ROW_Parameter(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, parameter, Value)
#define MIV_ATTR_ROW_Constant(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, constant, Value)
#define MIV_ATTR_ROW_Value(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, value, Value)
#define MIV_ATTR_ROW_Text(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, value, Value)
#define MIV_ATTR_ROW_Reference(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, reference, Value)
#define MIV_ATTR_ROW_LocalRef(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, localReference, Value)
#define MIV_ATTR_ROW_VirtualLocalRef(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, virtualLocalReference, Value)
#define MIV_ATTR_ROW_Field(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, field, Value)
#define MIV_ATTR_ROW_EnumValue(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, enumValue, Value)
#define MIV_ATTR_ROW_Child(id, name, Value, Key)                                                      \
  {id,      #name,                                                                                   \
   ::Pattern::Kind::singleChild,                                                                     \
   [](::Miv::Entity& e) { static_cast<MivSelf&>(e).name##Del(); },                                   \
   &::Pattern::typeObjectOf<Value>,                                                                  \
   nullptr,                                                                                          \
   ::Pattern::ctorArgsOf<Value>(),                                                                   \
   nullptr},
#define MIV_ATTR_ROW_Collection(id, name, Value, Key)                                                 \
  {id,      #name,                                                                                   \
   ::Pattern::Kind::ownedCollection,                                                                 \
   [](::Miv::Entity& e) { static_cast<MivSelf&>(e).name##DelAll(); },                                \
   &::Pattern::typeObjectOf<Value>,                                                                  \
   &::Pattern::typeObjectOf<Key>,                                                                    \
   ::Pattern::ctorArgsOf<Value>(),                                                                   \
   ::Pattern::keyNameOf<Value>()},
/// An owned collection whose map holds nodes (the owner's Miv<Name>) that hold the members.
#define MIV_ATTR_ROW_NodeCollection(id, name, Value, Key) MIV_ATTR_ROW_Collection(id, name, Value, Key)
#define MIV_ATTR_ROW_RefMap(id, name, Value, Key) \
  {id, #name, ::Pattern::Kind::referenceMap, nullptr, &::Pattern::typeObjectOf<Value>, &::Pattern::typeObjectOf<Key>, {}, nullptr},
#define MIV_ATTR_ROW_KEYED(id, name, kind, Value, Key)                                                              \
  {id, #name, ::Pattern::Kind::kind, nullptr, &::Pattern::typeObjectOf<Value>, &::Pattern::typeObjectOf<Key>, {}, \
   ::Pattern::keyNameOf<Value>()},
#define MIV_ATTR_ROW_RefSet(id, name, Value, Key) MIV_ATTR_ROW_KEYED(id, name, referenceSet, Value, Key)
#define MIV_ATTR_ROW_Values(id, name, Value, Key) MIV_ATTR_ROW_KEYED(id, name, valueCollection, Value, Key)

/// The rows of list macro `LIST` as the constant array `rows`.
#define MIV_ATTR_ROWS(rows, LIST) \
  constexpr ::Pattern::AttrRow rows[] = {LIST(MIV_ATTR_ROW){0, nullptr, {}, nullptr, nullptr, nullptr, {}, nullptr}};

/// The constant attribute table of type `X` from its list macro `LIST`, and the type's slots of
/// the attribute-descriptor cache (see TypeAttributes). `LIST` must be the list the class expands.
#define MIV_ATTR_TABLE(X, LIST)                                                        \
  namespace {                                                                          \
  using MivSelf = X;                                                                   \
  MIV_ATTR_ROWS(mivAttrRows, LIST)                                                     \
  constexpr ::Pattern::AttrTable mivAttrTable{mivAttrRows, std::size(mivAttrRows) - 1}; \
  static_assert(::Pattern::sameRows(mivAttrTable, X::mivAttrList), #X " expands another list"); \
  ::Miv::MivAttr const* mivDescriptorSlots[std::size(mivAttrRows) + 1 + ::Pattern::hasFwkKey<X>] = {}; \
  }

// Row expansion in the class: each row's id and name as constants, and what the checks need.
#define MIV_ATTR_ID(id, kind, name, Name, Value, Key) static constexpr ::Miv::AttributeId name = id;
#define MIV_ATTR_NAME(id, kind, name, Name, Value, Key) static constexpr char const name[] = #name;
#define MIV_ATTR_SPEC(id, kind, name, Name, Value, Key) \
  ::Pattern::AttrSpec{id, ::Pattern::RowKind::kind, #name, ::Pattern::paramTypeText<Value>(#Value)},

/// The compile-time checks of a list: its ids are 128 x depth + 2, 3, ... in the order of its rows.
#define MIV_ATTR_CHECKS(LIST_SPAN, DEPTH)                                                                     \
  static_assert(::Pattern::listFault(LIST_SPAN, DEPTH) != ::Pattern::ListFault::outOfRange,                   \
                "an attribute id of the list leaves the type's range, 128 x depth + 2 to 128 x depth + 127"); \
  static_assert(::Pattern::listFault(LIST_SPAN, DEPTH) != ::Pattern::ListFault::repeated,                     \
                "two rows of the list have one id");                                                          \
  static_assert(::Pattern::listFault(LIST_SPAN, DEPTH) != ::Pattern::ListFault::outOfOrder,                   \
                "the ids of the list are not in the order of its rows");                                      \
  static_assert(::Pattern::listFault(LIST_SPAN, DEPTH) != ::Pattern::ListFault::gap,                          \
                "the ids of the list are not 128 x depth + 2, 3, ... in the order of its rows");

/// In an entity class, right after MIV_ENTITY: what its attribute list `LIST` gives the class.
/// MivAttr::x is the id of attribute x, MivName::x its name; MivBase is `Base`, the direct base,
/// and mivDepth the class's depth. mivParameters holds the constructor parameters the class
/// passes on (its base's, then its Parameter rows), mivCtorArgs those the schema declares. The
/// build refuses a list whose ids are not 128 x mivDepth + 2, 3, ... in order, and a member x_
/// that is not what the kind and types of row x call for (pattern/entity/Members.h).
#define MIV_ATTRIBUTES(Base, LIST) \
  MIV_ATTRIBUTES_OF(Base, LIST)    \
  static constexpr auto mivCtorArgs = mivParameters

/// The same for a class whose constructor parameters begin with the entity name, "name".
#define MIV_NAMED_ATTRIBUTES(Base, LIST) \
  MIV_ATTRIBUTES_OF(Base, LIST)          \
  static constexpr auto mivCtorArgs = ::Pattern::withName(mivParameters)

#define MIV_ATTRIBUTES_OF(Base, LIST)                                                                             \
  using MivBase = Base;                                                                                           \
  static constexpr unsigned mivDepth = ::Pattern::depthOf<Base> + 1;                                              \
  struct MivAttr {                                                                                                \
    LIST(MIV_ATTR_ID)                                                                                             \
  };                                                                                                              \
  struct MivName {                                                                                                \
    LIST(MIV_ATTR_NAME)                                                                                           \
  };                                                                                                              \
  static constexpr ::Pattern::AttrSpec mivAttrSpecs[] = {LIST(MIV_ATTR_SPEC)::Pattern::AttrSpec{}};               \
  static constexpr ::Pattern::AttrSpecs mivAttrList{mivAttrSpecs, std::size(mivAttrSpecs) - 1};                   \
  MIV_ATTR_CHECKS(mivAttrList, mivDepth)                                                                          \
  /** Refuses, when the class is complete, a member that is not of its row's kind and types. */                   \
  static constexpr bool mivMembersFit() noexcept { LIST(MIV_ATTR_MEMBER) return true; }                           \
  static constexpr auto mivParameters =                                                                           \
      ::Pattern::joinParameters<::Pattern::parametersOf<Base>().size() + ::Pattern::parameterCount(mivAttrList)>( \
          ::Pattern::parametersOf<Base>(), mivAttrList);
