#pragma once
// The generic interface's table of one type: each row of the type's attribute list, expanded with
// the typed leaves that reach the attribute through the entity's own operations.
//
//   // in src/invryx/genericif/fpga/SetClearGpoBlock.cpp
//   MIV_GENERIC_TABLE(Inventory::SetClearGpoBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES,
//                     &Inventory::FpgaBlock::GenericIf_::mivTable, sameUnit)
//
// makes SetClearGpoBlock::GenericIf_::mivTable(). The rows are built inside the view class, so
// their leaves reach the entity's members by the names the list gives them (`bit_`), and the
// view's adapter by its member `mivAdapter_`, whose report state of a collection `bit` is its
// member `bitPending` (a Pattern::GenericIf::Pending of the key type).
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <miv/genericif/Reference.h>
#include <pattern/genericif/Engine.h>

namespace Pattern::GenericIf {

/// The name of a type without its namespace, from its qualified name.
constexpr char const* shortName(char const* qualified) noexcept {
  char const* last = qualified;
  for (char const* p = qualified; *p; ++p)
    if (p[0] == ':' && p[1] == ':') last = p + 2;
  return last;
}

/// True for the runtime's plain value types, whose wrapper is Miv::Builtin<T>.
template <class T>
inline constexpr bool isBuiltin = std::is_same_v<T, bool> || std::is_same_v<T, unsigned char> ||
                                  std::is_same_v<T, unsigned short> || std::is_same_v<T, unsigned int> ||
                                  std::is_same_v<T, double> || std::is_same_v<T, Miv::String8>;

/// A value wrapped with its type's type object; an entity (a Ptr) as the view of its own type,
/// read-only for a pointer to a const entity.
template <class V>
Ptr<View> wrap(V const& v, bool isConst) {
  if constexpr (isBuiltin<V>) {
    // What the type object of a plain value makes, made here: a read costs no call to find it.
    return Ptr<View>(new Miv::Builtin<V>(v, isConst));
  } else if constexpr (requires { v.ptr(); }) {
    using T = std::remove_pointer_t<decltype(v.ptr())>;
    if constexpr (std::is_const_v<T>) {
      return Ptr<View>(const_cast<View*>(Miv::MivType::genericIf(static_cast<Miv::PtrInterface const*>(v.ptr())).ptr()));
    } else {
      return Miv::MivType::genericIf(static_cast<Miv::PtrInterface*>(v.ptr()), isConst);
    }
  } else {
    return typeObjectOf<V>()->genericIf(static_cast<void const*>(&v), isConst);
  }
}

/// The entity that `value` views, as a T: none for no value; a view of another type is refused by
/// its own voidPtrIs.
template <class T>
Ptr<std::remove_const_t<T>> target(View const* value) {
  using U = std::remove_const_t<T>;
  if (!value) return nullptr;
  auto* any = static_cast<Miv::PtrInterface*>(value->voidPtrIs(typeObjectOf<U>()));
  U* typed = dynamic_cast<U*>(any);
  if (any && !typed) View::throwTypeException(typeObjectOf<U>()->mivName().c_str());
  return typed;
}

template <class F>
struct FnTraits;
template <class R, class O, class... A>
struct FnTraits<R (O::*)(A...)> {
  using Owner = O;
  using Params = std::tuple<std::decay_t<A>...>;
};
template <class R, class... A>
struct FnTraits<R (*)(A...)> {
  using Params = std::tuple<std::decay_t<A>...>;
};

/// Reads the parameters of `Fn` from `args` by position, named as Member's constructor parameters,
/// and refuses what is left over with the unknown-argument error naming `what`.
template <auto Fn, class Member>
typename FnTraits<decltype(Fn)>::Params paramsOf(Args& args, char const* what) {
  using P = typename FnTraits<decltype(Fn)>::Params;
  constexpr auto names = ctorArgsOf<Member>();
  static_assert(names.size() == std::tuple_size_v<P>, "the operation takes other parameters than the member's");
  P params = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return P{args.take<std::tuple_element_t<I, P>>(names[I].name, typeObjectOf<std::tuple_element_t<I, P>>())...};
  }(std::make_index_sequence<std::tuple_size_v<P>>());
  args.finish(what);
  return params;
}

/// Reads the parameters of the get-or-create (or get-or-replace) `Fn`, and only then calls it.
template <auto Fn, class Member>
Ptr<Entity> createWith(Entity& e, Args& args, char const* attribute) {
  auto const params = paramsOf<Fn, Member>(args, attribute);
  auto& owner = static_cast<typename FnTraits<decltype(Fn)>::Owner&>(e);
  return std::apply([&](auto const&... a) { return Ptr<Entity>((owner.*Fn)(a...)); }, params);
}

/// The list constructor of entity type X: the parameters of `Factory` read from the argument list
/// `arguments` (the type error "Miv::GenericIf::List_" for none) as a member's are, the arguments
/// left over refused naming X; only then is the entity made. Its view, writable whatever the route.
template <auto Factory, class X>
Ptr<View> entityFromList(View const* arguments) {
  Args args(listOf(arguments));
  auto const params = paramsOf<Factory, X>(args, X::GenericIf_::mivTable()->shortName);
  Ptr<X> const made = std::apply([](auto const&... a) { return Ptr<X>(Factory(a...)); }, params);
  return Miv::MivType::genericIf(static_cast<Miv::PtrInterface*>(made.ptr()), false);
}

template <class Map>
struct MapTraits;
template <class E, class K, class V>
struct MapTraits<Miv::HashMap<E, K, V>> {
  using Element = E;
};
/// The element class of a map given as the type of an expression yielding it.
template <class MapRef>
using ElementOf = typename MapTraits<std::remove_cvref_t<MapRef>>::Element;

/// What an element stands for, wrapped: the member itself, the entity a node holds, or a node's value.
template <class E>
Ptr<View> elementObj(Miv::PtrInterface* p, bool isConst) {
  E* element = static_cast<E*>(p);
  if constexpr (std::is_base_of_v<Entity, E>) {
    return Miv::MivType::genericIf(static_cast<Miv::PtrInterface*>(element), isConst);
  } else if constexpr (requires { element->fwkPtr(); }) {
    return Miv::MivType::genericIf(static_cast<Miv::PtrInterface*>(element->fwkPtr()), isConst);
  } else if constexpr (requires { element->value.ptr(); }) {
    return Miv::MivType::genericIf(static_cast<Miv::PtrInterface*>(element->value.ptr()), isConst);
  } else {
    return wrap(element->value, isConst);
  }
}

/// The key of a map element: its own, as the map reads it; for a node that holds a member keyed by
/// its id (`Held`), the member's, through its getter, as the collection's lookup reads it.
template <class E, class K, bool Held>
K keyOfElement(Miv::PtrInterface const* p) {
  E const& e = *static_cast<E const*>(p);
  if constexpr (Held) {
    if (auto const* m = e.fwkPtr()) return K(m->id());
  }
  return K(Miv::MapKey<E, K>::of(e));
}

template <class E, class K, bool Held>
Ptr<View const> elementKey(Miv::PtrInterface const* p) {
  return wrapKey(keyOfElement<E, K, Held>(p), true);
}

template <class E, class K, bool Held>
U32 elementHash(Miv::PtrInterface const* p) {
  return Miv::hashOf(keyOfElement<E, K, Held>(p));
}

template <class E, class K, bool Held>
Match elementMatch(Miv::PtrInterface const* p, void const* key) {
  K const& k = *static_cast<K const*>(key);
  K const own = keyOfElement<E, K, Held>(p);
  if (own == k) return Match::equal;
  U32 const ownHash = Miv::hashOf(own), hash = Miv::hashOf(k);
  if (ownHash == hash) return Match::sameHash;
  return Miv::bitReverse(ownHash) < Miv::bitReverse(hash) ? Match::before : Match::after;
}

}  // namespace Pattern::GenericIf

// Row expansion. Names and types are pasted; MivSelf is the entity type, MivView its view class.
#define MIV_GENERIC_ROW(ID, KIND, NAME, CAP, VALUE, KEY) MIV_GENERIC_ROW_##KIND(ID, NAME, CAP, VALUE, KEY)

#define MIV_GIF_SELF(e) static_cast<MivSelf const&>(e)
#define MIV_GIF_MUT(e) static_cast<MivSelf&>(e)
#define MIV_GIF_READ(NAME)                                                                    \
  .read = [](::Miv::Entity const& e, bool c) -> ::Miv::Ptr<::Miv::GenericIf> {                \
    return ::Pattern::GenericIf::wrap(MIV_GIF_SELF(e).NAME(), c);                             \
  }
#define MIV_GIF_PLAIN(ID, NAME, KIND, NOTIFIES) .id = ID, .name = #NAME, .kind = ::Pattern::Kind::KIND, .notifies = NOTIFIES

#define MIV_GENERIC_ROW_Parameter(ID, NAME, CAP, VALUE, KEY) \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, parameter, false), MIV_GIF_READ(NAME)},
/// A constant is read from the class (NAME##Value), not through the getter: the entity is not
/// touched and its read counter stays.
#define MIV_GENERIC_ROW_Constant(ID, NAME, CAP, VALUE, KEY)                                    \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, constant, false),                          \
                            .read = [](::Miv::Entity const&, bool c) -> ::Miv::Ptr<::Miv::GenericIf> { \
                              return ::Pattern::GenericIf::wrap(VALUE(MivSelf::NAME##Value), c); \
                            }},
#define MIV_GENERIC_ROW_Value(ID, NAME, CAP, VALUE, KEY)                                          \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, value, true), MIV_GIF_READ(NAME),             \
                            .write = [](::Miv::Entity& e, ::Miv::GenericIf const* v) {            \
                              MIV_GIF_MUT(e).NAME##Is(::Miv::unwrap<VALUE>(*v, ::Pattern::typeObjectOf<VALUE>())); \
                            }},
#define MIV_GENERIC_ROW_Text(ID, NAME, CAP, VALUE, KEY) MIV_GENERIC_ROW_Value(ID, NAME, CAP, VALUE, KEY)
#define MIV_GIF_REFERENCE(ID, NAME, KIND, VALUE)                                                  \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, KIND, true), MIV_GIF_READ(NAME),              \
                            .write = [](::Miv::Entity& e, ::Miv::GenericIf const* v) {            \
                              MIV_GIF_MUT(e).NAME##Is(::Pattern::GenericIf::target<VALUE>(v));    \
                            }},
#define MIV_GENERIC_ROW_Reference(ID, NAME, CAP, VALUE, KEY) MIV_GIF_REFERENCE(ID, NAME, reference, VALUE)
#define MIV_GENERIC_ROW_LocalRef(ID, NAME, CAP, VALUE, KEY) MIV_GIF_REFERENCE(ID, NAME, localReference, VALUE)
#define MIV_GENERIC_ROW_VirtualLocalRef(ID, NAME, CAP, VALUE, KEY) \
  MIV_GIF_REFERENCE(ID, NAME, virtualLocalReference, VALUE)
#define MIV_GIF_CREATE(NAME, VALUE)                                                                     \
  .create = [](::Miv::Entity& e, ::Pattern::GenericIf::Args& a) -> ::Miv::Ptr<::Miv::Entity> {          \
    return ::Pattern::GenericIf::createWith<&MivSelf::NAME##Is, VALUE>(e, a, #NAME);                    \
  }
#define MIV_GENERIC_ROW_Child(ID, NAME, CAP, VALUE, KEY)                                                 \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, singleChild, true), MIV_GIF_READ(NAME),              \
                            MIV_GIF_CREATE(NAME, VALUE),                                                 \
                            .removeChild = [](::Miv::Entity& e) -> ::Miv::Ptr<::Miv::Entity> {          \
                              return ::Miv::Ptr<::Miv::Entity>(MIV_GIF_MUT(e).NAME##Del());              \
                            }},

/// The element class of collection NAME's map.
#define MIV_GIF_ELEMENT(NAME) ::Pattern::GenericIf::ElementOf<decltype(std::declval<MivSelf const&>().NAME##_.map())>
/// The leaves every keyed kind shares: key type, presence, map, elements, hash and report state.
/// `FIND` is the collection's lookup that counts no read of the owner; `HELD` is true where a node
/// holds a member keyed by its id.
#define MIV_GIF_KEYED_BY(NAME, CAP, KEY, FIND, HELD)                                                    \
  .keyType = &::Pattern::typeObjectOf<KEY>,                                                              \
  .has = [](::Miv::Entity const& e, void const* k) {                                                     \
    return MIV_GIF_SELF(e).NAME##_.FIND(*static_cast<KEY const*>(k)) != nullptr;                         \
  },                                                                                                     \
  .map = [](::Miv::Entity const& e) -> ::Miv::HashMapGeneric const& { return MIV_GIF_SELF(e).NAME##_.map().core(); }, \
  .elementObj = [](::Miv::PtrInterface* p, bool c) { return ::Pattern::GenericIf::elementObj<MIV_GIF_ELEMENT(NAME)>(p, c); }, \
  .elementKey = [](::Miv::PtrInterface const* p) {                                                       \
    return ::Pattern::GenericIf::elementKey<MIV_GIF_ELEMENT(NAME), KEY, HELD>(p);                        \
  },                                                                                                     \
  .elementMatch = [](::Miv::PtrInterface const* p, void const* k) {                                      \
    return ::Pattern::GenericIf::elementMatch<MIV_GIF_ELEMENT(NAME), KEY, HELD>(p, k);                   \
  },                                                                                                     \
  .elementHash = [](::Miv::PtrInterface const* p) {                                                      \
    return ::Pattern::GenericIf::elementHash<MIV_GIF_ELEMENT(NAME), KEY, HELD>(p);                       \
  },                                                                                                     \
  .keyHash = [](void const* k) { return ::Miv::hashOf(*static_cast<KEY const*>(k)); },                  \
  .pendingCount = [](::Miv::GenericIf& v) -> U8& { return static_cast<MivView&>(v).mivAdapter_->NAME##Pending.count; }, \
  .reportPending = [](::Miv::GenericIf& v) {                                                             \
    auto& view = static_cast<MivView&>(v);                                                               \
    KEY const key = view.mivAdapter_->NAME##Pending.key;                                                 \
    view.on##CAP(key);                                                                                   \
  }
#define MIV_GIF_KEYED(NAME, CAP, KEY) MIV_GIF_KEYED_BY(NAME, CAP, KEY, map().find, false)
/// Lookup and removal through the owner's getter and removal by key, for members that are entities.
#define MIV_GIF_MEMBERS(NAME, KEY)                                                                      \
  .member = [](::Miv::Entity const& e, void const* k, bool c) {                                         \
    return ::Pattern::GenericIf::wrap(MIV_GIF_SELF(e).NAME(*static_cast<KEY const*>(k)), c);             \
  },                                                                                                     \
  .remove = [](::Miv::Entity& e, void const* k, bool c) {                                               \
    return ::Pattern::GenericIf::wrap(MIV_GIF_MUT(e).NAME##Del(*static_cast<KEY const*>(k)), c);         \
  }
#define MIV_GENERIC_ROW_Collection(ID, NAME, CAP, VALUE, KEY)                                            \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, ownedCollection, true),                             \
                            .keyName = ::Pattern::keyNameOf<VALUE>(), MIV_GIF_CREATE(NAME, VALUE),       \
                            MIV_GIF_MEMBERS(NAME, KEY), MIV_GIF_KEYED(NAME, CAP, KEY)},
/// An owned collection whose map holds nodes that hold the members: a member is keyed by its id,
/// read through its getter; "<name>_Id" names a missing key.
#define MIV_GENERIC_ROW_NodeCollection(ID, NAME, CAP, VALUE, KEY)                                        \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, ownedCollection, true), .keyName = #NAME "_Id",     \
                            MIV_GIF_CREATE(NAME, VALUE), MIV_GIF_MEMBERS(NAME, KEY),                     \
                            MIV_GIF_KEYED_BY(NAME, CAP, KEY, node, true)},
/// A reference map: entries set by key ("miv_index" names a missing key), a null target erases.
#define MIV_GENERIC_ROW_RefMap(ID, NAME, CAP, VALUE, KEY)                                                \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, referenceMap, true), .keyName = "miv_index",        \
                            .setEntry = [](::Miv::Entity& e, void const* k, ::Miv::GenericIf const* v) { \
                              MIV_GIF_MUT(e).NAME##Is(*static_cast<KEY const*>(k), ::Pattern::GenericIf::target<VALUE>(v)); \
                            },                                                                           \
                            MIV_GIF_MEMBERS(NAME, KEY), MIV_GIF_KEYED(NAME, CAP, KEY)},
/// A reference set: a target is set under its own id.
#define MIV_GENERIC_ROW_RefSet(ID, NAME, CAP, VALUE, KEY)                                                \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, referenceSet, true), .keyName = ::Pattern::keyNameOf<VALUE>(), \
                            .setEntry = [](::Miv::Entity& e, void const*, ::Miv::GenericIf const* v) {   \
                              MIV_GIF_MUT(e).NAME##Is(::Pattern::GenericIf::target<VALUE>(v));           \
                            },                                                                           \
                            MIV_GIF_MEMBERS(NAME, KEY), MIV_GIF_KEYED(NAME, CAP, KEY)},
/// A value collection: a value is filed under its own key; lookups and removals give copies.
#define MIV_GENERIC_ROW_Values(ID, NAME, CAP, VALUE, KEY)                                                \
  ::Pattern::GenericIf::Row{MIV_GIF_PLAIN(ID, NAME, valueCollection, true), .keyName = ::Pattern::keyNameOf<VALUE>(), \
                            .setEntry = [](::Miv::Entity& e, void const*, ::Miv::GenericIf const* v) {   \
                              if (!v) ::Miv::GenericIf::throwTypeException(#NAME);                       \
                              MIV_GIF_MUT(e).NAME##Is(::Miv::unwrap<VALUE>(*v, ::Pattern::typeObjectOf<VALUE>())); \
                            },                                                                           \
                            MIV_GIF_MEMBERS(NAME, KEY), MIV_GIF_KEYED(NAME, CAP, KEY)},

/// Defines X::GenericIf_::mivTable(): the table of X from its list `LIST`; `BASE_TABLE` is the base
/// type's table accessor or nullptr, `PASS` where ids X does not own go (sameUnit, baseView, entity).
#define MIV_GENERIC_TABLE(X, LIST, BASE_TABLE, PASS)                                                      \
  ::Pattern::GenericIf::TypeTable const* X::GenericIf_::mivTable() {                                     \
    using MivSelf [[maybe_unused]] = X;                                                                  \
    using MivView [[maybe_unused]] = X::GenericIf_;                                                      \
    /* The closing row keeps the array whole for an empty list; the table leaves it out. */            \
    static constexpr ::Pattern::GenericIf::Row rows[] = {LIST(MIV_GENERIC_ROW)::Pattern::GenericIf::Row{}}; \
    static constexpr ::Pattern::GenericIf::TypeTable table{                                              \
        std::span<::Pattern::GenericIf::Row const>(rows, std::size(rows) - 1), BASE_TABLE,               \
        ::Pattern::GenericIf::Pass::PASS, &X::_fwkType, ::Pattern::GenericIf::shortName(#X)};            \
    return &table;                                                                                       \
  }

/// Field expansion of a value type's list: getter `name()` and setter `nameIs(v)`.
#define MIV_GENERIC_FIELD(ID, KIND, NAME, CAP, VALUE, KEY)                                               \
  ::Pattern::GenericIf::FieldRow{ID, #NAME,                                                              \
                                 [](void const* h, bool c) {                                             \
                                   return ::Pattern::GenericIf::wrap(static_cast<MivValue const*>(h)->NAME(), c); \
                                 },                                                                      \
                                 [](void* h, ::Miv::GenericIf const& v) {                                \
                                   static_cast<MivValue*>(h)->NAME##Is(::Miv::unwrap<VALUE>(v, ::Pattern::typeObjectOf<VALUE>())); \
                                 },                                                                      \
                                 [](::Miv::TextIt& it, ::Miv::TextIt const& end, void* h) {              \
                                   static_cast<MivValue*>(h)->NAME##Is(::Pattern::GenericIf::readPlain<VALUE>(it, end)); \
                                 }},

/// Field expansion of a plain struct's list: the public member `name`.
#define MIV_GENERIC_MEMBER_FIELD(ID, KIND, NAME, CAP, VALUE, KEY)                                        \
  ::Pattern::GenericIf::FieldRow{ID, #NAME,                                                              \
                                 [](void const* h, bool c) {                                             \
                                   return ::Pattern::GenericIf::wrap(static_cast<MivValue const*>(h)->NAME, c); \
                                 },                                                                      \
                                 [](void* h, ::Miv::GenericIf const& v) {                                \
                                   static_cast<MivValue*>(h)->NAME = ::Miv::unwrap<VALUE>(v, ::Pattern::typeObjectOf<VALUE>()); \
                                 },                                                                      \
                                 [](::Miv::TextIt& it, ::Miv::TextIt const& end, void* h) {              \
                                   static_cast<MivValue*>(h)->NAME = ::Pattern::GenericIf::readPlain<VALUE>(it, end); \
                                 }},

/// Defines W::mivTable() for the wrapper W of value type V with field list `LIST`; `FIELD` is
/// MIV_GENERIC_FIELD for fields behind getters and setters, MIV_GENERIC_MEMBER_FIELD for a struct's.
#define MIV_GENERIC_VALUE_TABLE_OF(W, V, LIST, FIELD)                                                      \
  ::Pattern::GenericIf::ValueTable const* W::mivTable() {                                               \
    using MivValue [[maybe_unused]] = V;                                                                 \
    static constexpr ::Pattern::GenericIf::FieldRow rows[] = {LIST(FIELD)};                              \
    static constexpr ::Pattern::GenericIf::ValueTable table{                                             \
        rows, &V::_fwkType, ::Pattern::GenericIf::shortName(#V), #V,                                     \
        [](void const* a, void const* b) { return *static_cast<V const*>(a) == *static_cast<V const*>(b); }}; \
    return &table;                                                                                       \
  }
#define MIV_GENERIC_VALUE_TABLE(W, V, LIST) MIV_GENERIC_VALUE_TABLE_OF(W, V, LIST, MIV_GENERIC_FIELD)
