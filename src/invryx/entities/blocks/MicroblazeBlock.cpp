#include <invryx/entities/blocks/MicroblazeBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(MicroblazeBlock, INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(MicroblazeBlock, Miv::Entity)

MicroblazeBlock::MicroblazeBlock(Miv::Name name, U32 controlBitOffset, U32 imemOffset, U32 dmemOffset)
    : Miv::Entity(std::move(name)),
      controlBitOffset_(controlBitOffset),
      imemOffset_(imemOffset),
      dmemOffset_(dmemOffset) {}
MicroblazeBlock::~MicroblazeBlock() = default;

}  // namespace Inventory
