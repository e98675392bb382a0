#pragma once
#include <miv/core/String.h>

namespace Miv {
class MivType;
}

namespace Inventory {

/// What a PCI device says it is: vendor and device, and the subsystem's vendor and device.
struct PciId {
  class _Type;
  static Miv::MivType* _fwkType();

  U16 vendorId = 0;
  U16 deviceId = 0;
  U16 subsystemVendorId = 0;
  U16 subsystemId = 0;

  friend bool operator==(PciId const&, PciId const&) = default;

  /// "vvvv:dddd" and the subsystem's "vvvv:dddd", in hexadecimal.
  Miv::String8 mivStrep() const;
};

}  // namespace Inventory
