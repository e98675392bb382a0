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
// none is refused with the conversion error.
#include <miv/genericif/Builtin.h>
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

}  // namespace Pattern::GenericIf
