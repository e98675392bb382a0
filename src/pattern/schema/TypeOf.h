#pragma once
// From a C++ type to what the schema says of it: its type object, its constructor parameters and
// the name of its key attribute.
#include <span>
#include <type_traits>

#include <miv/types/Introspection.h>

namespace Pattern {

/// One constructor parameter: its name and its type as the model writes it ("U32", "Miv::Name").
struct CtorArg {
  char const* name;
  char const* type;
};
using CtorArgs = std::span<CtorArg const>;

/// The type object of T: the runtime's built-in type for a plain value, T::_fwkType() for a type
/// that has one. An enumeration specialises this with its accessor.
template <class T>
struct TypeOf {
  static Miv::MivType* get() {
    if constexpr (requires { T::_fwkType(); }) {
      return T::_fwkType();
    } else {
      return Miv::Builtin<T>::_fwkType();
    }
  }
};

template <class T>
Miv::MivType* typeObjectOf() {
  return TypeOf<std::remove_cv_t<T>>::get();
}

/// How the schema writes the type of a constructor parameter: as the list writes its value type
/// (`written`), but the runtime's string as Miv::String.
template <class T>
constexpr char const* paramTypeText(char const* written) noexcept {
  if constexpr (std::is_same_v<T, Miv::String8>) {
    return "Miv::String";
  } else {
    return written;
  }
}

/// The constructor parameters of an entity type, from its `mivCtorArgs`.
template <class T>
constexpr CtorArgs ctorArgsOf() noexcept {
  return CtorArgs(T::mivCtorArgs);
}

/// The key attribute's name of a collection's member type: its `mivKeyName` when it has one,
/// else its first constructor parameter, which is its key.
template <class T>
constexpr char const* keyNameOf() noexcept {
  if constexpr (requires { T::mivKeyName; }) {
    return T::mivKeyName;
  } else {
    return T::mivCtorArgs[0].name;
  }
}

/// True for a type that declares "fwkKey": it names the type as MivFwkKey.
template <class T>
constexpr bool hasFwkKey = requires { typename T::MivFwkKey; };

}  // namespace Pattern

/// Makes the accessor `ACCESSOR` the type object of enumeration `E`.
#define MIV_ENUM_TYPE_OF(E, ACCESSOR)                   \
  template <>                                           \
  struct Pattern::TypeOf<E> {                           \
    static ::Miv::MivType* get() { return ACCESSOR(); } \
  };
