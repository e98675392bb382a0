#pragma once
// How a port id travels on the attribute log: one unsigned 32-bit value. A received number
// above PortId::max is refused with the id's own range error, before anything is applied.
#include <pattern/attrlog/Codec.h>
#include <siblings/Inventory/PortId.h>

namespace Pattern::AttrLog {

template <>
struct Codec<Inventory::PortId> {
  static void write(Miv::NboAttrLog::Out& out, Inventory::PortId v) { Miv::NboAttrLog::write(out, v.value()); }
  static Inventory::PortId read(Miv::NboAttrLog::In& in) { return Inventory::PortId(in.nextU32()); }
  static constexpr U8 variableLength = 0;
  static constexpr U32 fixedLength = 4;
  static constexpr std::string_view schemaName = "Inventory::PortId";
  static Key key(Inventory::PortId v) { return {v.value(), 0, {}}; }
  static Inventory::PortId of(Key const& k) { return Inventory::PortId(k.number); }
};

}  // namespace Pattern::AttrLog
