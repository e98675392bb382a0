#pragma once
// Wrappers of the sibling libraries' plain values and enumerations, and of value types with
// fields, for their type objects' factories:
//
//   MIV_TYPE_OBJECT_WITH(Units::Meters, "Meters", nullptr, reg, false, nullptr,
//                        MIV_GENERIC_VALUE_FACTORIES(Units::Meters, Pattern::GenericIf::PlainValue<Units::Meters>))
//
// A wrapper holds a copy of one value, answers its type object in voidPtrIs, compares with another
// value (attribute 0, the equality operation) and gives the value's text form; it views no entity
// and reports nothing.
#include <type_traits>

#include <miv/genericif/Builtin.h>
#include <pattern/genericif/Engine.h>
#include <pattern/schema/TypeOf.h>

namespace Pattern::GenericIf {

/// A value of a class type T with a text form: valueToStrep(T) and sequenceToValue(.., T*).
template <class T>
class PlainValue : public Miv::ValueIf<T, PlainValue<T>> {
 public:
  using Miv::ValueIf<T, PlainValue<T>>::ValueIf;
  static Miv::MivType* _fwkType() { return typeObjectOf<T>(); }
  static T parse(Miv::StringN const& text) { return Miv::strepToValue<T>(text); }
};

/// A value of an enumeration E: its text form is its number, and a number that names none of
/// E's values (its mivNames) is refused with the range error named as E's type object.
template <class E>
class EnumValue : public Miv::ValueIf<E, EnumValue<E>> {
  static_assert(std::is_enum_v<E>);

 public:
  using Miv::ValueIf<E, EnumValue<E>>::ValueIf;
  static Miv::MivType* _fwkType() { return typeObjectOf<E>(); }
  static E parse(Miv::StringN const& text) {
    long long const n = Miv::strepToValue<long long>(text);
    if (n < 0 || n > 0xffffffffLL || !mivNames(E{}, static_cast<U32>(n)))
      Miv::throwRangeException(_fwkType()->mivName().str());
    return static_cast<E>(n);
  }
};

/// A value type V with fields, its table made by MIV_GENERIC_VALUE_TABLE (W::mivTable()): its
/// fields read and written by number and found by name, besides what every wrapper does.
template <class V, class W>
class FieldsValue : public Miv::ValueIf<V, W> {
 public:
  using Miv::ValueIf<V, W>::ValueIf;
  static Miv::MivType* _fwkType() { return typeObjectOf<V>(); }
  Miv::AttributeId attributeId(Miv::String8 name) const override {
    return valueAttributeId(*this, *W::mivTable(), name);
  }
  Ptr<View> attributeOp(Op const& op, Ptr<View const> const& index, Ptr<View> const& value) override {
    return valueOp(*this, *W::mivTable(), this->voidPtrIs(_fwkType()), op, index, value);
  }
  Miv::String8 attributeString(Miv::AttributeId id) const override {
    FieldRow const* r = W::mivTable()->row(id);
    return r ? Miv::String8(r->name) : Miv::String8();
  }
  static Miv::String8 text(V const& v) { return valueStrep(*W::mivTable(), &v); }
  /// The value of a whole text in the form of strRep; text left after it is refused.
  static V parse(Miv::StringN const& text) {
    Miv::TextIt it = text.begin();
    Miv::TextIt const end = text.end();
    V v{};
    valueParse(*W::mivTable(), it, end, &v);
    if (it != end) Miv::throwJunkAfterValue(text, it);
    return v;
  }
};

}  // namespace Pattern::GenericIf
