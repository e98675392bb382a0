#pragma once
// How a reset reason travels on the attribute log: its cause id (unsigned 8-bit), its name,
// description and source (strings) and its mask (unsigned 32-bit), in that order.
#include <pattern/attrlog/Codec.h>
#include <siblings/ReloadCause/ExtResetReason.h>

namespace Pattern::AttrLog {

template <>
struct Codec<ReloadCause::ExtResetReason> {
  static void write(Miv::NboAttrLog::Out& out, ReloadCause::ExtResetReason const& v) {
    Miv::NboAttrLog::write(out, v.causeId);
    Miv::NboAttrLog::write(out, v.name);
    Miv::NboAttrLog::write(out, v.description);
    Miv::NboAttrLog::write(out, v.source);
    Miv::NboAttrLog::write(out, v.mask);
  }
  static ReloadCause::ExtResetReason read(Miv::NboAttrLog::In& in) {
    ReloadCause::ExtResetReason v;  // one field after the other, in the written order
    v.causeId = in.nextU8();
    v.name = in.nextString();
    v.description = in.nextString();
    v.source = in.nextString();
    v.mask = in.nextU32();
    return v;
  }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "ReloadCause::ExtResetReason";
};

}  // namespace Pattern::AttrLog
