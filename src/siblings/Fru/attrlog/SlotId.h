#pragma once
// How a card slot's number travels on the attribute log: unsigned 32-bit, big-endian.
#include <pattern/attrlog/Codec.h>
#include <siblings/Fru/SlotId.h>

namespace Pattern::AttrLog {

template <>
struct Codec<Fru::SlotId> {
  static void write(Miv::NboAttrLog::Out& out, Fru::SlotId v) { Miv::NboAttrLog::write(out, v.value()); }
  static Fru::SlotId read(Miv::NboAttrLog::In& in) { return Fru::SlotId(in.nextU32()); }
  static constexpr U8 variableLength = 0;
  static constexpr U32 fixedLength = 4;
  static constexpr std::string_view schemaName = "Fru::SlotId";
  static Key key(Fru::SlotId v) { return {v.value(), 0, {}}; }
  static Fru::SlotId of(Key const& k) { return Fru::SlotId(static_cast<U32>(k.number)); }
};

}  // namespace Pattern::AttrLog
