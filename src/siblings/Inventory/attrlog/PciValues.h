/*
 * Teaches the attribute log to carry the two PCI value types by specialising Codec for each, with
 * write and read as exact mirrors of one another.
 */
#pragma once
// How a PCI component's address and ids travel on the attribute log: their fields in
// declaration order, big-endian, with the variable-length flag of a value type.
#include <pattern/attrlog/Codec.h>
#include <siblings/Inventory/PciAddress.h>
#include <siblings/Inventory/PciId.h>

namespace Pattern::AttrLog {

template <>
struct Codec<Inventory::PciAddress> {
  // No width is given here: it follows from each field's type, so changing a type in PciAddress
  // means changing read as well.
  static void write(Miv::NboAttrLog::Out& out, Inventory::PciAddress const& v) {
    Miv::NboAttrLog::write(out, v.domain);
    Miv::NboAttrLog::write(out, v.bus);
    Miv::NboAttrLog::write(out, v.device);
    Miv::NboAttrLog::write(out, v.function);
  }
  // Takes 2 + 1 + 1 + 1 = 5 bytes; 00 01 3a 00 02 gives domain 1, bus 0x3a, device 0, function 2.
  static Inventory::PciAddress read(Miv::NboAttrLog::In& in) {
    Inventory::PciAddress a;
    a.domain = in.nextU16();
    a.bus = in.nextU8();
    a.device = in.nextU8();
    a.function = in.nextU8();
    return a;
  }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "Inventory::PciAddress";
};

template <>
struct Codec<Inventory::PciId> {
  static void write(Miv::NboAttrLog::Out& out, Inventory::PciId const& v) {
    Miv::NboAttrLog::write(out, v.vendorId);
    Miv::NboAttrLog::write(out, v.deviceId);
    Miv::NboAttrLog::write(out, v.subsystemVendorId);
    Miv::NboAttrLog::write(out, v.subsystemId);
  }
  // Takes four 16-bit numbers, 8 bytes in all; swapping two of these lines would swap ids
  // silently.
  static Inventory::PciId read(Miv::NboAttrLog::In& in) {
    Inventory::PciId id;
    id.vendorId = in.nextU16();
    id.deviceId = in.nextU16();
    id.subsystemVendorId = in.nextU16();
    id.subsystemId = in.nextU16();
    return id;
  }
  static constexpr U8 variableLength = 1;
  static constexpr U32 fixedLength = 0;
  static constexpr std::string_view schemaName = "Inventory::PciId";
};

}  // namespace Pattern::AttrLog
