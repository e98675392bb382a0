#pragma once
// The generic wrappers of the sibling libraries' value types: one template for all of them.
//
//   // in the type object's class of Units::Megahertz
//   MIV_GENERIC_VALUE_FACTORIES(Units::Megahertz, Pattern::GenericIf::ValueWrapper<Units::Megahertz>)
//
//   Units::Megahertz speed(2.5);
//   auto v = Units::Megahertz::_fwkType()->genericIf(&speed, true);  // a read-only copy
//   Units::Megahertz back = Miv::unwrap<Units::Megahertz>(*v, Units::Megahertz::_fwkType());
//
// A wrapper holds a copy of one value of type V, answers V's type object in voidPtrIs, compares
// with another value by V's == (attribute 0, the equality operation) and shows the value's text
// form. A text is read into a value by V's sequenceToValue (found next to V); a type that has
// none is refused with the conversion error. A value type with fields has a wrapper of its own,
// FieldsValue, whose fields are read and written by number.
#include <miv/genericif/Builtin.h>
#include <pattern/genericif/Engine.h>
#include <pattern/schema/TypeOf.h>

namespace Pattern::GenericIf {

template <class V>
class ValueWrapper final : public Miv::ValueIf<V, ValueWrapper<V>> {
 public:
  using Miv::ValueIf<V, ValueWrapper<V>>::ValueIf;
  static Miv::MivType* _fwkType() { return typeObjectOf<V>(); }
};

/// Raises RangeException "cannot convert <text> to <type>".
[[noreturn]] void throwNoTextForm(Miv::StringN const& text, Miv::MivType const* type);

/// A whole text read as a V: V's own reader, or the conversion error for a type without one.
template <class V>
V valueOfText(Miv::StringN const& text) {
  if constexpr (requires(Miv::TextIt& it) { sequenceToValue(it, it, static_cast<V*>(nullptr)); }) {
    return Miv::strepToValue<V>(text);
  } else {
    throwNoTextForm(text, typeObjectOf<V>());
  }
}

/// A number read from a text, which must lie in [0, max]: RangeException "<what>" otherwise.
unsigned long long readNumber(Miv::TextIt& it, Miv::TextIt const& end, unsigned long long max, char const* what);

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
