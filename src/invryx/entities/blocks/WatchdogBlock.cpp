/*
 * Builds a named register block that also records an interrupt bit, passing name and offset down
 * to FpgaBlock.
 */
#include <invryx/entities/blocks/WatchdogBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(WatchdogBlock, INVRYX_WATCHDOG_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(WatchdogBlock, FpgaBlock)

WatchdogBlock::WatchdogBlock(Miv::Name name, U32 offset, U32 interruptBit)
    : FpgaBlock(std::move(name), offset), interruptBit_(interruptBit) {}
WatchdogBlock::~WatchdogBlock() = default;

}  // namespace Inventory
