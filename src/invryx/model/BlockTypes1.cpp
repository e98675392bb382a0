// Type objects of the InvRyx unit: LED, reset-cause, port, interrupt, FPGA-programming and
// transceiver blocks, and the two value types.
#include <invryx/entities/blocks/ExtResetCauseBlock.h>
#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/blocks/LedCapability.h>
#include <invryx/entities/blocks/LedFlashBlock.h>
#include <invryx/entities/blocks/NmiHandlerType.h>
#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlockBit.h>
#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>
#include <invryx/entities/blocks/TxEnableBlock.h>
#include <invryx/model/Registration.h>
#include <pattern/schema/TypeObject.h>

// Binds the LED, reset-cause, transmit-enable, interrupt, FPGA-programming and transceiver types
// to their type objects, with mivInitInvRyx as the unit initialiser of them all. An entity type
// names its base through the base's own accessor, so LedBlock's type object depends on that of
// FpgaBlock. The two value types, LedCapability and NmiHandlerType, have a null base and pass
// false where the entity types pass true. NmiHandlerType spells out by hand the class, slot and
// accessor.
MIV_TYPE_OBJECT(Inventory::LedFlashBlock, "LedFlashBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::LedCapability, "LedCapability", nullptr, mivInitInvRyx, false)
MIV_TYPE_OBJECT(Inventory::LedBlock, "LedBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::ExtResetCauseBlock, "ExtResetCauseBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx,
                true)
MIV_TYPE_OBJECT(Inventory::TxEnableBlock, "TxEnableBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::RyxInterruptBlockBit, "RyxInterruptBlockBit", ::Inventory::IntCtrl::_fwkType(), mivInitInvRyx,
                true)
MIV_TYPE_OBJECT(Inventory::RyxInterruptBlock, "RyxInterruptBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::RyxFpgaProgrammingBlock, "RyxFpgaProgrammingBlock", ::Inventory::FpgaBlock::_fwkType(),
                mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::RyxXcvrControllerBlock, "RyxXcvrControllerBlock", ::Inventory::FpgaBlock::_fwkType(),
                mivInitInvRyx, true)

namespace Inventory {

/// The enumeration's type object: a value type without base, at namespace level because an
/// enumeration has no members of its own.
class NmiHandlerType__Type : public Miv::MivType {
 public:
  // The third argument is the base type object, null because an enumeration derives from nothing.
  NmiHandlerType__Type() : Miv::MivType(Miv::Name("NmiHandlerType"), nullptr, nullptr, {}) {}
  ~NmiHandlerType__Type() override = default;
  // Constant-initialised, so it is already null before any static initialiser runs and an early
  // accessor call finds a defined value.
  static inline Miv::MivType* slot = nullptr;
};

Miv::MivType* _fwkType_NmiHandlerType() {
  // The cast fixes the lambda's return type as the base pointer; without it the lambda would
  // return NmiHandlerType__Type*.
  static constexpr Pattern::TypeObjectSpec spec{
      &NmiHandlerType__Type::slot, &mivInitInvRyx, [] { return static_cast<Miv::MivType*>(new NmiHandlerType__Type); },
      false};
  return Pattern::typeObject(spec);
}

}  // namespace Inventory
