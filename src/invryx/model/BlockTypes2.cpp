// Type objects of the InvRyx unit: clock, time-sync, register, access and temperature blocks.
#include <invryx/entities/blocks/Max24305Block.h>
#include <invryx/entities/blocks/Max24305ConfigBlock.h>
#include <invryx/entities/blocks/Max24305StatusBlock.h>
#include <invryx/entities/blocks/MicroblazeBlock.h>
#include <invryx/entities/blocks/ModeControlBlock.h>
#include <invryx/entities/blocks/PellowyBlock.h>
#include <invryx/entities/blocks/PtpTimeSyncBlock.h>
#include <invryx/entities/blocks/RyxKodmaBlock.h>
#include <invryx/entities/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/entities/blocks/RyxTempSensor.h>
#include <invryx/entities/blocks/SatelliteAccess.h>
#include <invryx/entities/blocks/VoltageRailBlock.h>
#include <invryx/entities/blocks/WatchdogBlock.h>
#include <invryx/model/Registration.h>
#include <pattern/schema/TypeObject.h>

// Binds thirteen entity types of the controller to their type objects, with mivInitInvRyx as the
// shared unit initialiser. Bases are given as accessor calls, so the type objects form a chain:
// Max24305ConfigBlock and Max24305StatusBlock lead to Max24305Block, which leads to FpgaBlock.
// RyxTempSensor hangs below TempSensor instead, while MicroblazeBlock, RyxMdioBusSpeedBits and
// SatelliteAccess sit directly below Miv::Entity despite standing among the block types. The final
// argument is true throughout, as there is no value type here. A base changed here has to change
// in the schema's declaration of the type too, since both state it.
MIV_TYPE_OBJECT(Inventory::PtpTimeSyncBlock, "PtpTimeSyncBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx,
                true)
MIV_TYPE_OBJECT(Inventory::PellowyBlock, "PellowyBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::Max24305Block, "Max24305Block", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::Max24305ConfigBlock, "Max24305ConfigBlock", ::Inventory::Max24305Block::_fwkType(),
                mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::Max24305StatusBlock, "Max24305StatusBlock", ::Inventory::Max24305Block::_fwkType(),
                mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::RyxTempSensor, "RyxTempSensor", ::Inventory::TempSensor::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::WatchdogBlock, "WatchdogBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::MicroblazeBlock, "MicroblazeBlock", ::Miv::Entity::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::RyxMdioBusSpeedBits, "RyxMdioBusSpeedBits", ::Miv::Entity::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::RyxKodmaBlock, "RyxKodmaBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::SatelliteAccess, "SatelliteAccess", ::Miv::Entity::_fwkType(), mivInitInvRyx, true)
MIV_TYPE_OBJECT(Inventory::ModeControlBlock, "ModeControlBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx,
                true)
MIV_TYPE_OBJECT(Inventory::VoltageRailBlock, "VoltageRailBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx,
                true)
