#pragma once
// How the physical quantities travel on the attribute log: one double each.
#include <string>

#include <miv/core/Exception.h>
#include <pattern/attrlog/Codec.h>
#include <siblings/Units/Units.h>

namespace Pattern::AttrLog {

/// A quantity as its double (variable length, as every double).
template <class Q, std::string_view const& Name>
struct QuantityCodec {
  static void write(Miv::NboAttrLog::Out& out, Q const& v) { Miv::NboAttrLog::write(out, v.value()); }
  static Q read(Miv::NboAttrLog::In& in) { return Q(in.nextSeconds()); }
  /// A key from a peer: NaN, which equals no key, would make a new member of each message, and
  /// -0 stands for 0, which it equals.
  static Q readKey(Miv::NboAttrLog::In& in) {
    double const v = in.nextSeconds();
    if (v != v) Miv::throwRangeException(std::string(Name) + " key is not a number");
    return Q(v == 0 ? 0.0 : v);
  }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = Name;
  static Key key(Q const& v) { return {0, v.value(), {}}; }
  static Q of(Key const& k) { return Q(k.real); }
  /// As keys, the values that are not a number are one (the quantity itself equals nothing).
  static bool same(Q const& a, Q const& b) noexcept {
    return a == b || (a.value() != a.value() && b.value() != b.value());
  }
};

inline constexpr std::string_view metersName = "Units::Meters";
inline constexpr std::string_view megahertzName = "Units::Megahertz";
inline constexpr std::string_view celsiusName = "Units::Celsius";

template <>
struct Codec<Units::Meters> : QuantityCodec<Units::Meters, metersName> {};
template <>
struct Codec<Units::Megahertz> : QuantityCodec<Units::Megahertz, megahertzName> {};
template <>
struct Codec<Units::Celsius> : QuantityCodec<Units::Celsius, celsiusName> {};

}  // namespace Pattern::AttrLog
