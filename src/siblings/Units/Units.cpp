#include <siblings/Units/Units.h>

#include <miv/core/Strep.h>

namespace Units {

namespace {
/// 2^63: the doubles in [-twoTo63, twoTo63) are those whose integer part fits a signed 64-bit
/// integer. A conversion outside that range would be undefined, so it is never made.
constexpr double twoTo63 = 9223372036854775808.0;
}  // namespace

U32 Megahertz::mivHash() const noexcept {
  if (!(value_ >= -twoTo63 && value_ < twoTo63)) return 0;  // also every NaN
  return static_cast<U32>(static_cast<U64>(static_cast<S64>(value_)));
}

Miv::String8 Megahertz::mivStrep() const { return valueToStrep(*this); }
Miv::String8 Meters::mivStrep() const { return valueToStrep(*this); }
Miv::String8 Celsius::mivStrep() const { return valueToStrep(*this); }

Miv::String8 valueToStrep(Megahertz const& v) { return Miv::valueToStrep(v.value()); }
Miv::String8 valueToStrep(Meters const& v) { return Miv::valueToStrep(v.value()); }
Miv::String8 valueToStrep(Celsius const& v) { return Miv::valueToStrep(v.value()); }

Megahertz sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, Megahertz*) {
  return Megahertz(Miv::sequenceToValue(it, end, static_cast<double*>(nullptr)));
}
Meters sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, Meters*) {
  return Meters(Miv::sequenceToValue(it, end, static_cast<double*>(nullptr)));
}
Celsius sequenceToValue(Miv::TextIt& it, Miv::TextIt const& end, Celsius*) {
  return Celsius(Miv::sequenceToValue(it, end, static_cast<double*>(nullptr)));
}

}  // namespace Units
