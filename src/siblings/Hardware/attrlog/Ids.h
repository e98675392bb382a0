#pragma once
// How the hardware ids travel on the attribute log: one unsigned 8-bit value each. A received
// accelerator id above its maximum is refused with the id's own range error.
#include <pattern/attrlog/Codec.h>
#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Hardware/SensorId.h>

namespace Pattern::AttrLog {

template <>
struct Codec<Hardware::SensorId> {
  static void write(Miv::NboAttrLog::Out& out, Hardware::SensorId v) { Miv::NboAttrLog::write(out, v.value()); }
  static Hardware::SensorId read(Miv::NboAttrLog::In& in) { return Hardware::SensorId(in.nextU8()); }
  static constexpr U8 variableLength = 0;
  static constexpr U32 fixedLength = 1;
  static constexpr std::string_view schemaName = "Hardware::SensorId";
  static Key key(Hardware::SensorId v) { return {v.value(), 0, {}}; }
  static Hardware::SensorId of(Key const& k) { return Hardware::SensorId(static_cast<U8>(k.number)); }
};

template <>
struct Codec<Hardware::KobusAccelId> {
  static void write(Miv::NboAttrLog::Out& out, Hardware::KobusAccelId v) { Miv::NboAttrLog::write(out, v.value()); }
  static Hardware::KobusAccelId read(Miv::NboAttrLog::In& in) { return Hardware::KobusAccelId(in.nextU8()); }
  static constexpr U8 variableLength = 0;
  static constexpr U32 fixedLength = 1;
  static constexpr std::string_view schemaName = "Hardware::KobusAccelId";
  static Key key(Hardware::KobusAccelId v) { return {v.value(), 0, {}}; }
  static Hardware::KobusAccelId of(Key const& k) { return Hardware::KobusAccelId(k.number); }
};

}  // namespace Pattern::AttrLog
