// Type objects of the sibling libraries' types.
#include <pattern/schema/TypeObject.h>
#include <siblings/Fru/Gpo.h>
#include <siblings/Fru/Ham.h>
#include <siblings/Fru/IntCtrl.h>
#include <siblings/Fru/SlotId.h>
#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Hardware/SensorId.h>
#include <siblings/Inventory/FpgaToBeProgrammed.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/IntCtrl.h>
#include <siblings/Inventory/LocalBus.h>
#include <siblings/Inventory/Mdio.h>
#include <siblings/Inventory/PciComponent.h>
#include <siblings/Inventory/PciFpga.h>
#include <siblings/Inventory/Port.h>
#include <siblings/Inventory/PortId.h>
#include <siblings/Inventory/Smbus.h>
#include <siblings/Inventory/Spi.h>
#include <siblings/Inventory/TempSensor.h>
#include <siblings/Inventory/XcvrController.h>
#include <siblings/ReloadCause/ExtResetReason.h>
#include <siblings/Units/Units.h>

namespace {
void noRegistration() {}
}  // namespace

// Entities.
MIV_TYPE_OBJECT(Fru::Gpo, "Gpo", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Fru::Ham, "Ham", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Fru::IntCtrl, "IntCtrl", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Gpo, "Gpo", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::IntCtrl, "IntCtrl", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::TempSensor, "TempSensor", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::ComponentBase, "ComponentBase", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::PciComponent, "PciComponent", ::Inventory::ComponentBase::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::PciConnection, "PciConnection", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::PciFpga, "PciFpga", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::FpgaToBeProgrammed, "FpgaToBeProgrammed", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::LocalBus, "LocalBus", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::XcvrController, "XcvrController", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Port, "Port", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Smbus::AccelBlock, "AccelBlock", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Smbus::ZorlaProxy, "ZorlaProxy", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Mdio::AccelBlock, "AccelBlock", ::Miv::Entity::_fwkType(), noRegistration, true)
MIV_TYPE_OBJECT(Inventory::Spi::AccelBlock, "AccelBlock", ::Miv::Entity::_fwkType(), noRegistration, true)

// Keys and values.
MIV_TYPE_OBJECT(Fru::SlotId, "SlotId", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Hardware::KobusAccelId, "KobusAccelId", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Hardware::SensorId, "SensorId", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Inventory::PciAddress, "PciAddress", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Inventory::PciId, "PciId", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Inventory::PortId, "PortId", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(ReloadCause::ExtResetReason, "ExtResetReason", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Units::Celsius, "Celsius", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Units::Megahertz, "Megahertz", nullptr, noRegistration, false)
MIV_TYPE_OBJECT(Units::Meters, "Meters", nullptr, noRegistration, false)
