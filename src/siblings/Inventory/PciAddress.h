#pragma once
#include <miv/core/String.h>

namespace Miv {
class MivType;
}

namespace Inventory {

/// Where a device sits on the PCI bus: domain, bus, device and function.
struct PciAddress {
  class _Type;
  static Miv::MivType* _fwkType();

  U16 domain = 0;
  U8 bus = 0;
  U8 device = 0;
  U8 function = 0;

  friend bool operator==(PciAddress const&, PciAddress const&) = default;

  /// The usual form, "dddd:bb:dd.f" in hexadecimal.
  Miv::String8 mivStrep() const;
};

}  // namespace Inventory
