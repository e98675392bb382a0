#pragma once
// One table of attributes per type, and the engines that read it.
//
// Every entity type lists its own attributes once, in its header, as a macro of rows:
//
//   #define INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES(ROW) ROW(386, Collection, bit, Bit, Inventory::SetClearGpo, U32)
//
// A row is: id, kind, attribute name, the name with a capital (for callbacks and handlers),
// value type (the member type of a collection), key type (Miv::NoKey for unkeyed kinds). An
// owned collection whose map holds nodes, each holding one member, is a NodeCollection row. The
// type's source expands the list into a constant table of AttrRow with MIV_ATTR_ROW; the
// engines here (attribute names, teardown) and those of the later layers walk that table.
#include <span>

#include <miv/entity/Entity.h>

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
};

/// True for the kinds whose members are the owner's children.
constexpr bool isOwned(Kind k) noexcept { return k == Kind::singleChild || k == Kind::ownedCollection; }

struct AttrRow {
  Miv::AttributeId id;
  char const* name;
  Kind kind;
  /// For an owned kind: removes every child of the attribute, notifying as a caller's removal.
  void (*removeChildren)(Miv::Entity& owner);
};

using AttrTable = std::span<AttrRow const>;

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

// Row expansion: only names are pasted; MivSelf is the type whose table is being built.
#define MIV_ATTR_ROW(id, kind, name, Name, Value, Key) MIV_ATTR_ROW_##kind(id, name)
#define MIV_ATTR_ROW_Parameter(id, name) {id, #name, ::Pattern::Kind::parameter, nullptr},
#define MIV_ATTR_ROW_Constant(id, name) {id, #name, ::Pattern::Kind::constant, nullptr},
#define MIV_ATTR_ROW_Value(id, name) {id, #name, ::Pattern::Kind::value, nullptr},
#define MIV_ATTR_ROW_Reference(id, name) {id, #name, ::Pattern::Kind::reference, nullptr},
#define MIV_ATTR_ROW_Child(id, name) \
  {id, #name, ::Pattern::Kind::singleChild, [](::Miv::Entity& e) { static_cast<MivSelf&>(e).name##Del(); }},
#define MIV_ATTR_ROW_Collection(id, name) \
  {id, #name, ::Pattern::Kind::ownedCollection, [](::Miv::Entity& e) { static_cast<MivSelf&>(e).name##DelAll(); }},
/// An owned collection whose map holds nodes (the owner's Miv<Name>) that hold the members.
#define MIV_ATTR_ROW_NodeCollection(id, name) MIV_ATTR_ROW_Collection(id, name)
#define MIV_ATTR_ROW_RefMap(id, name) {id, #name, ::Pattern::Kind::referenceMap, nullptr},
#define MIV_ATTR_ROW_RefSet(id, name) {id, #name, ::Pattern::Kind::referenceSet, nullptr},
#define MIV_ATTR_ROW_Values(id, name) {id, #name, ::Pattern::Kind::valueCollection, nullptr},

/// The constant attribute table of type `X` from its list macro `LIST`.
#define MIV_ATTR_TABLE(X, LIST)                                                                  \
  namespace {                                                                                    \
  using MivSelf = X;                                                                             \
  constexpr ::Pattern::AttrRow mivAttrRows[] = {LIST(MIV_ATTR_ROW){0, nullptr, {}, nullptr}};    \
  constexpr ::Pattern::AttrTable mivAttrTable{mivAttrRows, std::size(mivAttrRows) - 1};          \
  }
