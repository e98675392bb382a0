#pragma once
// How an LED capability travels on the attribute log: `blue` (bool), then `blueLedOffset`
// (unsigned 32-bit), with the variable-length flag of a value type.
#include <invryx/entities/blocks/LedCapability.h>
#include <pattern/attrlog/Codec.h>

namespace Pattern::AttrLog {

template <>
struct Codec<Inventory::LedCapability> {
  static void write(Miv::NboAttrLog::Out& out, Inventory::LedCapability const& v) {
    Miv::NboAttrLog::write(out, v.blue());
    Miv::NboAttrLog::write(out, v.blueLedOffset());
  }
  static Inventory::LedCapability read(Miv::NboAttrLog::In& in) {
    bool const blue = in.nextBool();
    U32 const offset = in.nextU32();
    return Inventory::LedCapability(blue, offset);
  }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "Inventory::LedCapability";
};

}  // namespace Pattern::AttrLog
