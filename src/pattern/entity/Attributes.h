#pragma once
// One table of attributes per type, and the engines that read it.
//
// Every entity type lists its own attributes once, in its header, as a macro of rows:
//
//   #define INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES(ROW) ROW(386, Collection, bit, Bit, Inventory::SetClearGpo, U32)
//
// A row is: id, kind, attribute name, the name with a capital (for callbacks and handlers),
// value type (the member type of a collection), key type (Miv::NoKey for unkeyed kinds). An
// owned collection whose map holds nodes, each holding one member, is a NodeCollection row. A
// reference that stays in this process (the attribute log does not send it) is a LocalRef row,
// a VirtualLocalRef row when its setter is virtual. A value type's fields are Field rows, an
// enumeration's values EnumValue rows. The type's source expands the list into a constant table
// of AttrRow with MIV_ATTR_ROW; the engines here (attribute names, teardown, the schema) and
// those of the later layers walk that table.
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
/// id order, each removal counted and notified as usual. Nothing escapes: an exception from a
/// reactor is dropped and the removal goes on with the children that are left.
void removeOwnedChildren(Miv::Entity& owner, AttrTable rows) noexcept;

}  // namespace Pattern

// Row expansion: names and types are pasted; MivSelf is the type whose table is being built.
#define MIV_ATTR_ROW(id, kind, name, Name, Value, Key) MIV_ATTR_ROW_##kind(id, name, Value, Key)
#define MIV_ATTR_ROW_PLAIN(id, name, kind, Value) \
  {id, #name, ::Pattern::Kind::kind, nullptr, &::Pattern::typeObjectOf<Value>, nullptr, {}, nullptr},
#define MIV_ATTR_ROW_Parameter(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, parameter, Value)
#define MIV_ATTR_ROW_Constant(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, constant, Value)
#define MIV_ATTR_ROW_Value(id, name, Value, Key) MIV_ATTR_ROW_PLAIN(id, name, value, Value)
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
/// the attribute-descriptor cache (see TypeAttributes).
#define MIV_ATTR_TABLE(X, LIST)                                                        \
  namespace {                                                                          \
  using MivSelf = X;                                                                   \
  MIV_ATTR_ROWS(mivAttrRows, LIST)                                                     \
  constexpr ::Pattern::AttrTable mivAttrTable{mivAttrRows, std::size(mivAttrRows) - 1}; \
  ::Miv::MivAttr const* mivDescriptorSlots[std::size(mivAttrRows) + 1 + ::Pattern::hasFwkKey<X>] = {}; \
  }
