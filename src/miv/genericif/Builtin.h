#pragma once
// Value wrappers: a view holding a copy of one plain value.
//
//   U32 offset = 64;
//   Miv::Ptr<Miv::GenericIf> v = Miv::Builtin<U32>::_fwkType()->genericIf(&offset, true);
//   U32 back = *static_cast<U32 const*>(v->voidPtrIs(Miv::Builtin<U32>::_fwkType()));
//
// A wrapper views no entity, has no attributes and reports nothing. It answers its own type
// object in voidPtrIs (the address of the held value) and refuses every other with the type
// error naming its type; attribute 0 with the equality operation compares the held value with
// the value given as index. Miv::Builtin<T> wraps the runtime's plain values, NameGenericIf names;
// the sibling and model value types have wrappers of the same making.
#include <charconv>
#include <concepts>
#include <limits>
#include <type_traits>

#include <miv/core/Strep.h>
#include <miv/genericif/GenericIf.h>

namespace Miv {

/// The text form of a plain value, whatever its integer width; of a value type, its valueToStrep,
/// else its number (an enumeration) or its own mivStrep.
template <class T>
String8 strepOf(T const& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return valueToStrep(v);
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    return valueToStrep(static_cast<unsigned long long>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return valueToStrep(static_cast<long long>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    return valueToStrep(static_cast<double>(v));
  } else if constexpr (requires { valueToStrep(v); }) {
    return valueToStrep(v);
  } else if constexpr (std::is_enum_v<T>) {
    return valueToStrep(static_cast<unsigned long long>(v));
  } else {
    return v.mivStrep();
  }
}

/// Reads a whole text as a plain value: a number out of T's range is a range error.
template <class T>
T strepToPlain(StringN const& text) {
  if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_base_of_v<StringN, T>) {
    using Read = std::conditional_t<std::is_same_v<T, bool>, bool,
                                    std::conditional_t<std::is_floating_point_v<T>, double, String8>>;
    return T(strepToValue<Read>(text));
  } else {
    long long const n = strepToValue<long long>(text);
    if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
        static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
      throwRangeException("value out of range: " + text.str());
    return static_cast<T>(n);
  }
}

/// The runtime's bool type object, for the equality's result.
MivType* boolTypeObject();

/// The wrapper of a value of type T whose type object is Self::_fwkType().
template <class T, class Self>
class ValueIf : public GenericIf {
 public:
  using Value = T;

  ValueIf(T value, bool isConst) : GenericIf(isConst), value_(std::move(value)) {
    miv_bitSetIs(initialBitSet);
    isRegisteredNotifieeIs(true);
  }

  T const& value() const noexcept { return value_; }
  /// Replaces the held value; no check, no report.
  virtual void valIs(T const& v) { value_ = v; }

  MivType const* type() const override { return Self::_fwkType(); }
  void* voidPtrIs(Ptr<MivType const> const& t) const override {
    if (t.ptr() == Self::_fwkType()) return const_cast<T*>(&value_);
    throwTypeException(Self::_fwkType()->mivName().c_str());
  }
  Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                             Ptr<GenericIf> const& value) override {
    if (op.modifies() && isConst()) throwConstException(constText);
    if (op.attr == 0 && op.op == AttributeOp::equal) {
      if (!index) throwTypeException("mivOpArg");
      bool const same = *static_cast<T const*>(index->voidPtrIs(Self::_fwkType())) == value_;
      return boolTypeObject()->genericIf(static_cast<void const*>(&same), isConst());
    }
    return GenericIf::attributeOp(op, index, value);
  }
  /// The held value's text form: Self::text(value) when the wrapper gives one, else strepOf.
  String8 strRep() const override {
    if constexpr (requires { Self::text(value_); }) {
      return Self::text(value_);
    } else {
      return strepOf(value_);
    }
  }
  Ptr<GenericIf> clone() override {
    Ptr<GenericIf> c = new Self(value_, isConst());
    c->hasNotificationActiveIs(true);
    return c;
  }

 private:
  T value_;
};

/// The wrapper of a plain value of the runtime: bool, unsigned char, unsigned short, unsigned int,
/// double, String8.
template <class T>
class Builtin : public ValueIf<T, Builtin<T>> {
 public:
  using ValueIf<T, Builtin<T>>::ValueIf;
  static MivType* _fwkType();
  static T parse(StringN const& text) { return strepToPlain<T>(text); }
};

/// The wrapper of a name.
class NameGenericIf : public ValueIf<Name, NameGenericIf> {
 public:
  using ValueIf::ValueIf;
  static MivType* _fwkType() { return Name::_fwkType(); }
  static Name parse(StringN const& text) { return Name(strepToValue<String8>(text)); }
};

/// The type object of a value type whose wrapper is W: it wraps a value given by address or by
/// its text form.
template <class W>
class ValueType : public MivType {
 public:
  explicit ValueType(Name name) : MivType(std::move(name), nullptr, nullptr, {}) {}
  using MivType::genericIf;
  Ptr<GenericIf> genericIf(void const* value, bool isConst) const override {
    using V = typename W::Value;
    Ptr<GenericIf> w = new W(value ? *static_cast<V const*>(value) : V(), isConst);
    w->hasNotificationActiveIs(true);
    return w;
  }
  Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const override {
    typename W::Value const v = W::parse(text);
    return genericIf(static_cast<void const*>(&v), isConst);
  }
};

/// The value that `value` holds as a T of type object `type`: its own type error when it holds none.
template <class T>
T const& unwrap(GenericIf const& value, MivType const* type) {
  return *static_cast<T const*>(value.voidPtrIs(type));
}

}  // namespace Miv
