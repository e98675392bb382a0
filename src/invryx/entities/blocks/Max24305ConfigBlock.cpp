#include <invryx/entities/blocks/Max24305ConfigBlock.h>

namespace Inventory {

MIV_ATTR_TABLE(Max24305ConfigBlock, INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(Max24305ConfigBlock, Max24305Block)

Max24305ConfigBlock::Max24305ConfigBlock(Miv::Name name, U32 offset) : Max24305Block(std::move(name), offset) {}
Max24305ConfigBlock::~Max24305ConfigBlock() = default;

void Max24305ConfigBlock::spiResetSupportedIs(bool spiResetSupported) {
  Pattern::set(*this, spiResetSupported_, spiResetSupported, MivAttr::spiResetSupported,
               &NotifieeConst::onSpiResetSupported);
}

}  // namespace Inventory
