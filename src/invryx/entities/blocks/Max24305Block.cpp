#include <invryx/entities/blocks/Max24305Block.h>

namespace Inventory {

MIV_ATTR_TABLE(Max24305Block, INVRYX_MAX24305_BLOCK_ATTRIBUTES)
MIV_ENTITY_COMMON(Max24305Block, FpgaBlock)

Max24305Block::Max24305Block(Miv::Name name, U32 offset) : FpgaBlock(std::move(name), offset) {}
Max24305Block::~Max24305Block() = default;

void Max24305Block::hamIs(Miv::Ptr<Fru::Ham const> const& ham) {
  Pattern::set(*this, ham_, ham, MivAttr::ham, &NotifieeConst::onHam);
}

}  // namespace Inventory
