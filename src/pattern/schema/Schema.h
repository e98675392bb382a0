#pragma once
// The schema engine: what a source unit declares to the introspection registry, and what its
// static initialiser does, from one description per type.
//
// A type's description is its full name, its accessor, its base's accessor, its size, its
// constructor parameters, its attribute table and the type of its "fwkKey", if it has one. The
// flag words, introspection flags and calls of each attribute follow from its kind.
#include <span>

#include <pattern/entity/Attributes.h>

namespace Pattern::Schema {

struct TypeDecl {
  char const* fullName;
  Miv::MivType* (*type)();
  /// The base type's accessor; null for a value type.
  Miv::MivType* (*base)();
  unsigned size;
  CtorArgs ctorArgs;
  /// An entity type's attribute table and descriptor-cache slots; null for a value type.
  TypeAttributes (*attributes)() noexcept;
  /// A value type's fields or an enumeration's values.
  AttrTable valueRows;
  /// The key type of a member of a keyed collection of owned entities, declared last as
  /// "fwkKey"; null for a type that declares none.
  Miv::MivType* (*fwkKey)();
  /// An entity type of the model declares "mivHasAttrLogInterface" first.
  bool declaresAttrLog;
  bool enumeration;

  bool isEntity() const noexcept { return base != nullptr; }
};

/// An entity type X of the model under `Base`; a member of a keyed collection of owned entities
/// names its key type as X::MivFwkKey and declares "fwkKey" of that type.
template <class X, class Base>
constexpr TypeDecl entity(char const* fullName) noexcept {
  static_assert(std::is_same_v<Base, typename X::MivBase>, "the type's attribute list is expanded under another base");
  Miv::MivType* (*key)() = nullptr;
  if constexpr (hasFwkKey<X>) key = &typeObjectOf<typename X::MivFwkKey>;
  return {fullName, &X::_fwkType, &typeObjectOf<Base>, sizeof(X), ctorArgsOf<X>(), &X::mivAttributes, {}, key, true,
          false};
}

/// An entity type of another library, which declares no "mivHasAttrLogInterface" of its own.
template <class X, class Base>
constexpr TypeDecl foreignEntity(char const* fullName) noexcept {
  TypeDecl d = entity<X, Base>(fullName);
  d.declaresAttrLog = false;
  return d;
}

/// A value type X with its fields; an enumeration with its values.
template <class X>
constexpr TypeDecl value(char const* fullName, AttrTable rows, bool enumeration = false) noexcept {
  return {fullName, &typeObjectOf<X>, nullptr, sizeof(X), {}, nullptr, rows, nullptr, false, enumeration};
}

/// One entry of a unit's type-forcing list.
using Force = void (*)();

/// Forces an entity type: its type object, and its pointer class's dereference operators.
template <class X>
void forceEntity() {
  X::_fwkType();
  auto star = &Miv::Ptr<X>::operator*;
  Miv::forcePointerAccessH(&star);
  auto arrow = &Miv::Ptr<X>::operator->;
  Miv::forcePointerAccessH(&arrow);
}

/// Forces a value type: its type object only.
template <class X>
void forceValue() {
  typeObjectOf<X>();
}

struct Unit {
  /// The unit's run-once flag: set when the registry test passes, never cleared.
  U8* declared;
  std::span<Force const> forcing;
  std::span<TypeDecl const> types;
};

/// A unit's registration procedure: once per process, while the registry is attached and
/// enabled, forces the unit's types and declares the namespace "Inventory" and every type.
void declareUnit(Unit const& unit);

/// Declares one type to `reactor`; with a null reactor, fills its type object without events.
void declareType(TypeDecl const& type, Miv::IntrospectionReactor* reactor);

/// A unit's static initialiser: for each type in order, its type node under its full name and,
/// for an entity type, its descriptor-cache slots; then `registration`.
void initialiseUnit(std::span<TypeDecl const> types, void (*registration)());

/// Records a type of another library as a type node and fills its type object, quietly: that
/// library's types are known to the runtime without being declared to the registry.
void describeQuietly(TypeDecl const& type);

}  // namespace Pattern::Schema

/// The rest of a source unit, in its anonymous namespace after its `forcing` and `types`: the
/// run-once flag, the registration procedure `REGISTRATION` and the static initialiser.
#define MIV_SOURCE_UNIT(REGISTRATION)                                                        \
  U8 declared = 0;                                                                           \
  void REGISTRATION() { ::Pattern::Schema::declareUnit({&declared, forcing, types}); }       \
  [[maybe_unused]] struct Initialiser {                                                      \
    Initialiser() { ::Pattern::Schema::initialiseUnit(types, &REGISTRATION); }               \
  } const initialiser;
