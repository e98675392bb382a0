#pragma once
// Physical quantities, one double each. Two quantities are equal when their doubles are, so
// -0.0 equals 0.0 and a value that is not a number equals nothing, itself included.
#include <miv/core/String.h>

namespace Miv {
class MivType;
}

namespace Units {

/// A frequency; the bus speed of an MDIO bus and the key of the controller's bus-speed table.
class Megahertz {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  constexpr Megahertz() noexcept = default;
  explicit constexpr Megahertz(double value) noexcept : value_(value) {}

  constexpr double value() const noexcept { return value_; }

  friend constexpr bool operator==(Megahertz const&, Megahertz const&) noexcept = default;

  /// The low 32 bits of the value truncated toward zero to a signed 64-bit integer. A value
  /// that is not a number or whose integer part does not fit 64 bits hashes as 0.
  U32 mivHash() const noexcept;
  Miv::String8 mivStrep() const;

 private:
  double value_ = 0.0;
};

/// A length; the position of an LED on the panel.
class Meters {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  constexpr Meters() noexcept = default;
  explicit constexpr Meters(double value) noexcept : value_(value) {}

  constexpr double value() const noexcept { return value_; }

  friend constexpr bool operator==(Meters const&, Meters const&) noexcept = default;

  Miv::String8 mivStrep() const;

 private:
  double value_ = 0.0;
};

/// A temperature; the thresholds and offsets of a temperature sensor.
class Celsius {
 public:
  class _Type;
  static Miv::MivType* _fwkType();

  constexpr Celsius() noexcept = default;
  explicit constexpr Celsius(double value) noexcept : value_(value) {}

  constexpr double value() const noexcept { return value_; }

  friend constexpr bool operator==(Celsius const&, Celsius const&) noexcept = default;

  Miv::String8 mivStrep() const;

 private:
  double value_ = 0.0;
};

/// The value as the shortest decimal that reads back to the same double.
Miv::String8 valueToStrep(Megahertz const& v);
Miv::String8 valueToStrep(Meters const& v);
Miv::String8 valueToStrep(Celsius const& v);

/// Reads the decimal of a quantity from `it` and leaves `it` behind it; no number raises
/// RangeException. The pointer only selects the overload.
Megahertz sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, Megahertz*);
Meters sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, Meters*);
Celsius sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, Celsius*);

}  // namespace Units
